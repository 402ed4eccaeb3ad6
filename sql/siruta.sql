-- The national register of localities, made by scripts/siruta.py; do not edit by hand.
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'ALBA IULIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BARABANT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MICESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'OARDA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PACLISA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'AIUD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'AIUDUL DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIUMBRUD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GAMBAS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GARBOVA DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GARBOVA DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GARBOVITA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MAGINA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PAGIDA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SANCRAI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TIFRA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BLAJ' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DELENI-OBARSIE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FLITESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MANARADE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PETRISAT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SPATAC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TIUR' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VEZA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SEBES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LANCRAM' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RAHAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ABRUD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ABRUD-SAT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GURA CORNEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SOHARU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BAIA DE ARIES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BRAZESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIOARA DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MUNCELU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SARTAS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SIMULESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CAMPENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BONCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BORLESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BOTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CERTEGE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COASTA VASCULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DANDUT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU BISTRII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU CAPSEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DRIC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FATA ABRUDULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FURDUIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MIHOESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MOTORASTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PESTE VALEA BISTRII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PODURI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SORLITA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TOMUSESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA BISTRII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA CASELOR' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VARSI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CUGIR' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BOCSITURA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUCURU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CALENE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FETENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GOASELE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MUGESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VINEREA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'OCNA MURES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CISTEIU DE MURES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MICOSLACA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RAZBOIENI-CETATE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'UIOARA DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'UIOARA DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TEIUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BELDIU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CAPUD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COSLARIU NOU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PETELCA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ZLATNA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUDENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU ROATEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DOBROT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FENES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GALATI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IZVORU AMPOIULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PATRANGENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PARAU GRUIULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PIRITA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PODU LUI PAUL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RUNC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RUSI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SUSENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TRAMPOIELE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA MICA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALTORI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ALBAC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BARASTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUDAIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIONESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU LAMASOI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEVE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DUPA PLESE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FATA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PLESESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POTIONCI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ROGOZ' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ROSESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RUSESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SOHODOL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TAMBORESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ALMASU MARE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ALMASU DE MIJLOC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BRADET' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CHEILE CIBULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIB' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GLOD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NADASTIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ARIESENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'AVRAMESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUBESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CASA DE PIATRA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COBLES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU BAJULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FATA CRISTESEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FATA LAPUSULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GALBENA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HODOBANA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IZLAZ' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PANTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PATRAHAITESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POIENITA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RAVICESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STURU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STEI-ARIESENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VANVUCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'AVRAM IANCU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ACHIMETESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BADAI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BOLDESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CALUGARESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CASOAIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CANDESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CARASTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CARTULESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COCOSESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COROIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU CRISULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DOLESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DUMACESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GOJEIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HELERESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'INCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'JOJEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MARTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ORGESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PATRUTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PLAI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PUSELESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SOICESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STERTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TARSA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TARSA-PLAI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA MACIULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA UTULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VERDESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VIDRISOARA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BERGHIN' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GHIRBOM' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HENIG' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STRAJA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BISTRA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ARONESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BALESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BALESTI-CATUN' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BARLESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CHELETENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIULDESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CRETESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DAMBURENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU MUNTELUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DURASTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GANESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GARDE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HODISESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HUDRICESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LIPAIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA LARGA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA MERILOR' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MIHAIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NAMAS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NOVACESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PERJESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POIU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RATITIS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RUNCURI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SALAGESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STEFANCA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TOLACESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TOMNATEC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TRISORESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TARANESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VARSII MARI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VARSII MICI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VARSI-RONTU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BLANDIANA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ACMARIU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IBRU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POIENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RACATAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUCERDEA GRANOASA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CORNU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PADURE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PANCA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUCIUM' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ANGHELESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BISERICANI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUCIUM-SAT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CERBU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIUCULESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COLESENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DOGARESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FERESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GURA IZBITEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HELESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IZBICIOARA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IZBITA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'JURCUIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUPULESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MUNTARI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PETRENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STALNISOARA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA ABRUZEL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA ALBA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA CERBULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA NEGRILESII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA POIENII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA SESII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALCEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CALNIC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEAL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CENADE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CAPU DEALULUI' l, 'Alba' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'GORGAN' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CERGAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CERGAU MARE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CERGAU MIC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUPU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CERU-BACAINTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BOLOVANESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BULBUC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CUCUTA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CURPENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GROSI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VIEZURI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CETATEA DE BALTA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CRACIUNELU DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SANTAMARIE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TATARLAUA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIUGUD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DRAMBAR' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HAPRIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LIMBA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SEUSA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TELEAC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIURULEASA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BIDIGESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BODRESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BOGLESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUNINGINEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GHEDULESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MATISESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MORARESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VULCAN' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CRACIUNELU DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CRICAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CRAIVA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TIBRU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CUT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DAIA ROMANA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DOSTAT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BOZ' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU DOSTATULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FARAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HERIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MEDVES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SANBENEDIC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SILEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GALDA DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BENIC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CETEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GALDA DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUPSENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MESENTEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'OIEJDEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POIANA GALDEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RAICANI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ZAGRIS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GARBOVA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CARPINIS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RECIU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GARDA DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BIHARIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU FRUMOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU ORDANCUSII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DOBRESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GARDA SEACA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GHETARI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HANASESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HUZARESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MUNUNA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'OCOALE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PLISTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SCOARTA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SNIDE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SUCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HOPARTA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SILIVAS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SPALNACA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TURDAS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VAMA SEACA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HOREA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BABA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DARLESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FERICET' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GIURGIUT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MANCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NICULESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PATRUSESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PETREASA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PRELUCA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TEIU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TRIFESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ZANZESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IGHIU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUCERDEA VINOASA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IGHIEL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SARD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TELNA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'INTREGALDE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU GEOAGIULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GHIONCANI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ILIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IVANIS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MARINESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MODOLESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NECRILESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SFARCEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TECSESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'JIDVEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BALCACIU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CAPALNA DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FEISA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VESEUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LIVEZILE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POIANA AIUDULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALISOARA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LOPADEA NOUA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ASINIP' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BAGAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BETA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CICARD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIUGUZEL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'OCNISOARA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ODVEREM' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA MURESULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GURA ARIESULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUPSA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BARDESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BARZAN' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CURMATURA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DUPA DEAL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GEAMANA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HADARAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HOLOBANI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LAZURI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MANASTIRE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MARGAIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MUSCA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PARAU-CARBUNARI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PITIGA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POSOGANI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SASA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA HOLHORII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA LUPSII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VAI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VINTA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'METES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'AMPOITA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ISCA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA AMPOITEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA METESULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PADUREA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POIANA AMPOIULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POIANA URSULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PRESACA AMPOIULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'REMETEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TAUTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MIHALT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CISTEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'OBREJA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ZARIES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MIRASLAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CICAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DECEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LOPADEA VECHE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ORMENIS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RACHIS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MOGOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BARBESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BARLESTI-CATUN' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BARZOGANI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BOCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BOGDANESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COJOCANI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CRISTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MAMALIGANI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NEGRESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ONCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POIENILE-MOGOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TOMESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA BARNII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA BARLUTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA COCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA GIOGESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA MLACII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA TUPILOR' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NOSLAC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CAPTALAN' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COPAND' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GABUD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STANA DE MURES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA CIUCIULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'OCOLIS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VIDOLM' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'OHABA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COLIBI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MAGHIERAT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SECASEL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PIANU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PIANU DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PIANU DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PLAIURI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PURCARETI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STRUNGARI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POIANA VADULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DUDUIENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FAGETU DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FAGETU DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUPAIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MORCANESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PASTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PETELEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STANESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PONOR' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GEOGEL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MACARESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALE IN JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA BUCURULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POSAGA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POSAGA DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CORTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ORASTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POSAGA DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SAGAGEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RADESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LEORINT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MESCREAC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SOIMUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RAMET' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BOTANI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BRADESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CHEIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COTORASTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'OLTENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA FAGETULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA INZELULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA MANASTIRII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA UZEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VLADESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RIMETEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COLTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ROSIA DE SECAS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ROSA DE SECAS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'UNGUREI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ROSIA MONTANA' l, 'Alba' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'BALMOSESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BLIDESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BUNTA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COASTA HENTII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CORNA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CURATURI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DAROAIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GARDA-BARBULESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GURA ROSIEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IACOBESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'IGNATESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SOAL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TARINA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VARTOP' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SALCIUA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SALCIUA DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU CASELOR' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DUMESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SALCIUA DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SUB PIATRA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA LARGA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SALISTEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MARGINENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SALISTEA-DEAL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TARTARIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SASCIORI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CAPALNA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LAZ' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LOMAN' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PLESI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'RACHITA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SEBESEL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TONEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SANCEL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ICLOD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PANADE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SANTIMBRU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'COSLARIU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DUMITRA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GALTIU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TOTOI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SCARISOARA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FATA-LAZESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LAZESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LESPEZEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MATEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NEGESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SFOARTEA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STIULETI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TRANCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BAZESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BILANESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BOBARESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BRADEANA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BURZONESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEONCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DILIMANI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GURA SOHODOL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HOANCA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'JOLDISESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LEHESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUMINESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MEDRESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MUNESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NAPAIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NELEGESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NICORESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PELES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ROBESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SEBISESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SICOIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SURDESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SIMOCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TOCI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA VERDE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VLADOSESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STREMT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FATA PIETRII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GEOAGIU DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GEOMAL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SIBOT' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BALOMIRU DE CAMP' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BACAINTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SARACSAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SONA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ALECUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BIIA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DOPTAU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA TARNAVEI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SANMICLAUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA SASULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SPRING' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CARPEN' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CARPENII DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CUNTA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DRASOV' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VINGARD' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SUGAG' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ARTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BARSANA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DOBRA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'JIDOSTINA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MARTINIE' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TAU BISTRA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'UNIREA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIUGUDU DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIUGUDU DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'INOC' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MAHACENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VADU MOTILOR' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BODESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BURZESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NECSESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PODURI-BRICESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POPESTII DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'POPESTII DE SUS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TOMUTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TOTESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FAGET' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GLOGOVET' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LODROMAN' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'TAUNI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VIDRA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BAI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'BORDESTII POIENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CULDESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU GOIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DOSU LUNCII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DOSU VASESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DRAGOIESTI-LUNCA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'FICARESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GLIGORESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GOIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HAIDUCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HARASTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'JEFLESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA BISERICII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA GOIESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'LUNCA VESESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'NEMESI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'OIDESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PITARCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PLESCUTA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PONOREL' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PUIULETESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'SEGAJ' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'URDES' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA MORII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VASESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALCANEASA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALCESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VARTANESTI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VINTU DE JOS' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CAMPU GOBLII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CIOCASU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'CRISENI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'DEALU FERULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'GURA CUTULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'HATEGANA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'INURI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MATACINA' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'MERETEU' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'PARAU LUI MIHAI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'STAUINI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA GOBLII' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI MIHAI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VALEA VINTULUI' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'VURPAR' l, 'Alba' j FROM rdb$database
UNION ALL SELECT 'ARAD' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CHISINEU-CRIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'NADAB' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CURTICI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'INEU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MOCREA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LIPOVA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'RADNA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SOIMOS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'NADLAC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PANCOTA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MADERAT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PECICA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BODROGU VECHI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SEDERHAT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TURNU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SANTANA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CAPORAL ALEXA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SEBIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'DONCENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PRUNISOR' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SALAJENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ALMAS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CIL' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'JOIA MARE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'RADESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'APATEU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BERECHIU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MOTIORI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ARCHIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BARZESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'GROSENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'NERMIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BATA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BACAU DE MIJLOC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BULCI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TELA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BARSA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ALDESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'HODIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VOIVODENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BARZAVA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BATUTA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CAPRUTA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'GROSII NOI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LALASINT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MONOROSTIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SLATINA DE MURES' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BELIU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BENESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BOCHIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SECACI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TAGADAU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VASILE GOLDIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BIRCHIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CAPALNAS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'OSTROV' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VIRISMORT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BOCSIG' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MANERAU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'RAPSIG' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BRAZII' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BUCEAVA-SOIMUS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'IACOBINI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MADRIGESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SECAS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BUTENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BERINDIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CUIED' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PAULIAN' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CARAND' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SELISTEA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CERMEI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'AVRAM IANCU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SOMOSCHES' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CHISINDIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PAIUSENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VASOAIA' l, 'Arad' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'CONOP' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BELOTINT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CHELMAC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MILOVA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ODVOS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'COVASINT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CRAIVA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CHISLACA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CIUNTESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'COROI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MARAUS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ROGOZ DE BELIU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'STOINESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SUSAG' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SIAD' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TALMACI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'DEZNA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BUHANI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LAZ' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'NEAGRA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SLATINA DE CRIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'DIECI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'COCIUBA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CROCNA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'REVETIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ROSIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'DOROBANTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TISA NOUA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'FELNAC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'FRUMUSENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ALUNIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'GHIOROC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CUVIN' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MINIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'GRANICERI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SICLAU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'GURAHONT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BONTESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'DULCELE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'FENIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'HONTISOR' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'IOSAS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MUSTESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PESCARI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ZIMBRU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'HALMAGIU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BANESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BODESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BRUSTURI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CRISTESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'IONESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LEASA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LESTIOARA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'POIENARI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TISA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TARMURE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'HALMAGEL' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LUNCSOARA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TARNAVITA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TOHESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'HASMAS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'AGRISU MIC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BOTFEI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CLIT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'COMANESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'URVISU DE BELIU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'IGNESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MINEAD' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'NADALBESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SUSANI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'IRATOSU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VARIASU MARE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VARIASU MIC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LIVADA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SANLEANI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MACEA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SANMARTIN' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MISCA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ZERINDU MIC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MONEASA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'RANUSA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'OLARI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SINTEA MICA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PAULIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BARATCA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CLADOVA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SAMBATENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PEREGU MARE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PEREGU MIC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PETRIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CORBESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ILTEU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'OBARSIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ROSIA NOUA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SELISTE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PILU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VARSAND' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PLESCUTA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ACIUTA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ROSTOCI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TALAGIU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SAVARSIN' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CAPRIOARA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CUIAS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'HALALIS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PARNESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TEMESESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TOC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TROAS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SECUSIGIU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MUNAR' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SATU MARE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SANPETRU GERMAN' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SELEUS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'IERMATA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MORODA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SEMLAC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SINTEA MARE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ADEA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TIPAR' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SOCODOR' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SAGU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CRUCENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'FIRITEAZ' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'FISCUT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'HUNEDOARA TIMISANA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SEITIN' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SEPREUS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SICULA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CHERELUS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'GURBA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SILINDIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CAMNA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'IERCOSENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LUGUZAU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SATU MIC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SIMAND' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SIRIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'GALSA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MASCA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SISTAROVAT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CUVESDIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LABASINT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VARNITA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SOFRONEA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'SANPAUL' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TAUT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MINISEL' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MINISU DE SUS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'NADAS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'TARNOVA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'AGRISU MARE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ARANEAG' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CHIER' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'DRAUT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'DUD' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'USUSAU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BRUZNIC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'DORGOS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PATARS' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ZABALT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VARADIA DE MURES' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BAIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'JULITA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LUPESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'NICOLAE BALCESCU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'STEJAR' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VARFURILE' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'GROSI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'LAZURI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MAGULICEA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MERMESTI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VIDRA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VINGA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MAILAT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MANASTUR' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'VLADIMIRESCU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CICIR' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'HORIA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'MANDRULOC' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ZABRANI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CHESINT' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'NEUDORF' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ZADARENI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'BODROGU NOU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ZARAND' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'CINTEI' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ZERIND' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'IERMATA NEAGRA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ZIMANDU NOU' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ANDREI SAGUNA' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'ZIMANDCUZ' l, 'Arad' j FROM rdb$database
UNION ALL SELECT 'PITESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CAMPULUNG' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA RUMANESTILOR' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CURTEA DE ARGES' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'NOAPTES' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LACENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PARVU ROSU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PODU BROSTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SMEI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STARCI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MIOVENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CLUCEREASA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COLIBASI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FAGETU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RACOVITA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STEFANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ENCULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GOLESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'IZVORANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STEFANESTII NOI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE-PODGORIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ZAVOI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TOPOLOVENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BOTARCANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CRINTESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GORANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TIGANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ALBESTII DE ARGES' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ALBESTII PAMANTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ALBESTII UNGURENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BRATESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DOBLEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DOBROTU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DUMIRESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FLORIENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ALBESTII DE MUSCEL' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CANDESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ALBOTA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CERBU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FRATESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MARES' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ANINOASA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SLANIC' l, 'Arges' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'VALEA SILISTII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'AREFU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CAPATANENII PAMANTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CAPATANENII UNGURENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BASCOV' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BRAILENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GLAMBOCU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MICA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PRISLOPU MIC' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SCHIAU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'UIASCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA URSULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BABANA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BAJANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIOBANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COTMENITA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GROSI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LUPUENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SLATIOARELE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BAICULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ALUNISU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ANGHINESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ARGESANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MANICESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STEJARI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TUTANA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA BRAZILOR' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI ENACHE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ZIGONENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BALILESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BAJESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'POIENITA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PRIBOAIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ULITA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE-BRATIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARLA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'AFRIMESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BADESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BRABETI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIOCESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MALU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MANDRA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MOZACENII-VALE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PODISORU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SELAREASCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'URLUENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ZUVELCATI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BELETI-NEGRESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ZGRIPCESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BELETI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LENTEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'NEGRESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BEREVOESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BRATIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GAMACESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'OTELU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BOGATI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARLOI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUJOI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CHITESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GLAMBOCEL' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GLAMBOCELU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SUSENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BOTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BALABANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MUSCEL' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BOTESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MOSTENI-GRECI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BRADU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GEAMANA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BRADULET' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BRADETU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COSACI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GALESU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PIATRA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SLAMNESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ULENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUDEASA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUDEASA MARE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUDEASA MICA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CALOTESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GALASESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ROGOJINA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA MARULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUGHEA DE JOS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUGHEA DE SUS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUZOESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VULPESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUJORENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CORNATEL' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CURTEANCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'IONESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PODENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'REDEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SERBOENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TOMSANCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VLADUTA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CALDARARU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BURDEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STRAMBENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CALINESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VRANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CARSTIENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIOCANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GLODU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GORGANU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RADU NEGRU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RANCACIOV' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'UDENI-ZAVOI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'URLUCEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA CORBULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALENI-PODGORIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CATEASCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CATANELE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIRESU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COSERI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GRUIU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CEPARI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CEPARII PAMANTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CARPENIS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CEPARII UNGURENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MORASTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SENDRULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'URLUIESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA MAGUREI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ZAMFIRESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CETATENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LAICAI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA CETATUIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CICANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARASTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MIOARELE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'URECHESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIOFRANGENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BURLUSI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LACURILE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SCHITU-MATEI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIOMAGESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RADUTESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BECULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CUNGREA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DOGARI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FEDELESOIU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GIUCLANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PAUNESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COCU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RACHITELE DE JOS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARBATESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CRUCISOARA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FACALETESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GREABANU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RACHITELE DE SUS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CORBENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BERINDESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUCSENESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'OESTII PAMANTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'OESTII UNGURENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'POIENARI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ROTUNDA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TURBUREA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CORBI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CORBSORI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'JGHEABURI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PODURI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'POIENAREI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COSESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'JUPANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LAPUSANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LEICESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PACIOIU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PRISEACA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COTMEANA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BASCOVELE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUNESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEALU PADURII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DRAGOLESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LINTESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'NEGESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PIELESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SANDULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SPIRIDONI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VARLOVENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CUCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BALTATA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARBALANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CARCESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COTU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CRIVATU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LAUNELE DE SUS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MACAI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SINESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STANICEI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TEODORESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA CUCII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VONIGEASA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DAVIDESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CONTESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VOROVENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DAMBOVICIOARA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIOCANU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PODU DAMBOVITEI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DARMANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'NEGRENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PISCANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA NANDRII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA RIZII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DOBRESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FURESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DOMNESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DRAGOSLAVELE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA HOTARULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DRAGANU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DRAGANU-OLTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BACESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PRISLOPU MARE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GODENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BORDEIENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CAPU PISCULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COTESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'HARSESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIOBANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MARTALOGI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'HARTIESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEALU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LESPEZI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LUCIENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'IZVORU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LEORDENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BALOTEASCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BAILA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BANTAU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUDISTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CARCIUMARESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIOLCESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIULNITA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COTU MALULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GLAMBOCATA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GLAMBOCATA-DEAL' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MOARA MOCANULUI' l, 'Arges' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'SCHITU SCOICESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LERESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'POJORATA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VOINESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LUNCA CORBULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUMBUENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CATANE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LANGESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MARGHIA DE JOS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MARGHIA DE SUS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PADURETI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SILISTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MALURENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PAULEASCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TOPLITA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ZARNESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MARACINENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ARGESELU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MERISANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BORLESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BRATEASCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CRAMPOTANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DOBROGOSTEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MALU VANAT' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VARZARU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MICESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BRANZARI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PURCARENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MIHAESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DRAGHICI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FURNICOSI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RUDENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA BRADULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA POPII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VACAREA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MATAU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ALUNIS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CHILII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COCENESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SUSLANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MIROSI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SURDULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MORARESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEALU OBEJDEANULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEDULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LUMINILE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MANCIOIU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SAPUNARI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MOSOAIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BATRANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIOCANAI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEALU VIILOR' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'HINTESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LAZARESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SMEURA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MOZACENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BABAROAGA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ZIDURILE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MUSATESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALSANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BOLOVANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COSTESTI-VALSAN' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PROSIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ROBAIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STROESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA FAURULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI MAS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA MUSCELULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'NEGRASI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARLOGU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUTA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MOZACU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'NUCSOARA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SBOGHITESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SLATINA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'OARJA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CEAUSESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PIETROSANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RETEVOIESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VARZAROAIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'POIANA LACULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CATUNASI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEALU ORASULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DINCULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GALETEANU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GARDINESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GALCESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'METOFU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PADUROIU DIN DEAL' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PADUROIU DIN VALE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SAMARA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'POIENARII DE ARGES' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CEAURESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'IOANICESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TOMULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'POIENARII DE MUSCEL' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GROSANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'JUGUR' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SERBANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA INDARAT' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PALANGA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PRIBOIENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ALBOTELE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PARASCHIVESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PITOI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SAMAILA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA NENII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RATESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIUPA-MANCIULESCU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FURDUESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MAVRODOLU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'NEJLOVELU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PATULENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TIGVENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RACA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ADUNATI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUCOV' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEAGU DE JOS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEAGU DE SUS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GOLEASCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ORODEL' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ROCIU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GLIGANU DE JOS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GLIGANU DE SUS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RUCAR' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SATIC' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SALATRUCU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SAPATA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MARTESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BANARESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEALU BRADULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DRAGHICESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GAINUSA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LIPIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TURCESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SCHITU GOLESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BURNESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COSTITA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LOTURI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA PECHII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'NIGRISOARA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STALPENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEALU FRUMOS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LIVEZENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'OGREZEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'OPRESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PITIGAIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RADESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STOENESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BADENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COTENESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LUNCA GARTII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA BADENILOR' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STOLNICI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COCHINESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FALFANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'IZBASESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VLASCUTA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BURDESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CERSANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CHIRITESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GALESESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ODAENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TUTULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'STEFAN CEL MARE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GLAVACIOC' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SUICI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'IANCULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PALTENU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PAULENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA CALULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TEIU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LESILE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BADISLAVA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BALTENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARSESTII DE JOS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARSESTII DE SUS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BLAJU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VLADESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'TITESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BUCSENESTI-LOTASI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CISMEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA MANASTIRII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA STANII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'UDA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BADULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BRANISTEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEALU BISERICII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DEALU TOLCESII' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DICONESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GORANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GREABAN' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LUNGULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MIERCANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RAJLETU-GOVORA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'ROMANA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SALISTEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'UNGHENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COLTU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GAUJANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GOIA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'HUMELE' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA DANULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BANICESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BOLCULESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BOROBANESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VERNESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA IASULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BADILA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARBALATESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BOROVINESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CERBURENI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MUSTATESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RUGINOASA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA ULEIULUI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE PRAVAT' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BILCESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'COLNIC' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FANTANEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'GURA PRAVAT' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'NAMAESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PIETROASA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'SELARI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VEDEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BADICEA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BLEJANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BURETESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CHITANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'CIURESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DINCANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FATA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'FRATICI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'IZVORU DE JOS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'IZVORU DE SUS' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'LUNGANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'MOGOSESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PRODANI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'RATOI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VATA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VARSESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VETISOARA' l, 'Arges' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'COTEASCA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'DRAGHESCU' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'PUTINA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'VULTURESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BARZESTI' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'HULUBA' l, 'Arges' j FROM rdb$database
UNION ALL SELECT 'BACAU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MOINESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GAZARIE' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ONESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BORZESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BUHUSI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MARGINEA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RUNCU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'COMANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PODEI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VERMESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DARMANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DARMANEASCA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LAPOS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PAGUBENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PLOPU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SALATRUC' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SLANIC-MOLDOVA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CERDAC' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CIRESOAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TARGU OCNA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'POIENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALCELE' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'AGAS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BELEGHET' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'COSNEA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'COTUMBA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DIACONESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GOIOASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PRELUCI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SULTA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ARDEOANI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LEONTINESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ASAU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'APA ASAU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CIOBANUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LUNCA ASAU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PALTINIS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'STRAJA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BALCANI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FRUMOASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LUDASI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SCHITU FRUMOASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BARSANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ALBELE' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BRATESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CARACLAU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BERESTI-BISTRITA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BRAD' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CLIMESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BERESTI-TAZLAU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOSOTENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ENACHESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PRISACA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TESCANI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TURLUIANU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BERZUNTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BUDA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DRAGOMIR' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BLAGESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'POIANA NEGUSTORULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TARDENII MARI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI ION' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOGDANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FILIPESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BRUSTUROASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BURUIENIS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BURUIENISU DE SUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CAMENCA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CUCHINIS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HANGANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BUCIUMI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RACAUTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BUHOCI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BIJGHIR' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BUHOCEL' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'COTENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DOSPINESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CASIN' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CURITA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CAIUTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BLIDARI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOISTEA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HELTIU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MARCESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'POPENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PRALEA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VRANCENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CLEJA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SOMUSCA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA MICA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'COLONESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CALINI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SPRIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ZAPODIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CORBASCA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BACIOIU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MARVILA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'POGLET' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ROGOAZA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SCARISOARA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'COTOFANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BALCA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOISTEA DE JOS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BORSANI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TAMASOAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DAMIENESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DRAGESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DEALU MORII' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BANCA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BALANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BLAGA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOBOS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BODEASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOSTANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CALAPODESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CAUIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DOROFEI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GHIONOAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GRADESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NEGULESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TAVADARESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DOFTEANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOGATA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CUCUIETI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HAGHIAC' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LARGA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SEACA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'STEFAN VODA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FARAOANI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FILIPENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BALAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FRUNTESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MARASTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA BOTULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOANTA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CARLIGI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CORNESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'COTU GROSULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GALBENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HARLESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ONISCANI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GAICEANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ARINI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HUTU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GARLENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GARLENII DE SUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LESPEZI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SURINA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GHIMES-FAGET' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FAGET' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOLOVANIS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FAGETU DE SUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GHIMES' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RACHITIS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TARHAUSI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GIOSENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GLAVANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FRUMUSELU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MUNCELU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PUTREDENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RAZESU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CAPATA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MOTOCESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PALTINATA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TEMELIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HELEGIU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BRATILA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DRAGUGESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HEMEIUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LILIECI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HORGESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BAZGA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GALERI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MARASCU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RACATAU DE JOS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RACATAU-RAZESI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SOHODOR' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HURUIESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CAPOTESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FUNDOAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'OCHENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PERCHIU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PRADAIS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ITESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CIUMASI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FAGETEL' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'IZVORU BERHECIULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ANTOHESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BAIMAC' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FAGHIENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'OBARSIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'OTELESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LETEA VECHE' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HOLT' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RADOMIRESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RUSI-CIUTEA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SIRETU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LIPOVA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MALOSU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA CASELOR' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA HOGEI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA MARULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA MOSNEAGULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LIVEZI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BALANEASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ORASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PRAJOAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SCARIGA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LUIZI-CALUGARA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'OSEBITI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MAGIRESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PRAJESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'STANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SESURI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA ARINILOR' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CRIHAN' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DEALU-MARE' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SOHODOL' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA CASIN' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LUPESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PARVULESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SCUTARU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MARGINENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BARATI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LUNCANI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PODIS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TREBES' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA BUDULUI' l, 'Bacau' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'MOTOSENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BACLESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CHETRENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CHICEREA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'COCIU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CORNATELU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FUNDATURA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GURA CRAIESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PRAJA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ROTARIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SENDRESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TEPOAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NEGRI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CALINESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MAGLA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NICOLAE BALCESCU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BUCHILA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LARGUTA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA SEACA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ODOBESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BALUSA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CIUTURESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TISA-SILVESTRI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'OITUZ' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CALCAI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FERESTRAU-OITUZ' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HARJA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'POIANA SARATA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ONCESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BARBOASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DEALU PERJULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ONCESTII VECHI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TARNITA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TAULA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ORBENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SCURTA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PALANCA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CADARESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CIUGHES' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PAJISTEA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'POPOIU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PARAVA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DRAGUSANI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RADOAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TEIUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PARINCEA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BARNA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MILESTII DE JOS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MILESTII DE SUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NASTASENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VLADNIC' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PANCESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CHILIA BENEI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DIENET' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FULGERIS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FUNDU VAII' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MOTOC' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SOCI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PARGARESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BAHNA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NICORESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PARAU BOGHII' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PARJOL' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BAHNASENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BARNESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BASASTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CAMPENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HAINEALA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HEMIENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PUSTIANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TARATA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PLOPANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DORNENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FUNDU TUTOVEI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ITCANI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RUSENII DE SUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RUSENII RAZESI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'STRAMINOASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TAGARA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PODU TURCULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CABESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FICHITESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GIURGIOANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HANTA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LEHANCEA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RACUSANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PODURI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BUCSESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CERNU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CORNET' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NEGRENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PROHOZESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA SOSII' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RACOVA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HALMACIOAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ILIESI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RACACIUNI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CIUCANI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FUNDU RACACIUNI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GASTENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GHEORGHE DOJA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RASTOACA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RACHITOASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BARCANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BUCSA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BURDUSACI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DANAILA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FARCASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FUNDATURA RACHITOASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MAGAZIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MOVILITA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'OPRISESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PUTINI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TOCHILEA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MISIHANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NEGUSENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SASCUT' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BERESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CONTESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SASCUT-SAT' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SCHINENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA NACULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SANDULENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BARZULESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'COMAN' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MATEIESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'STUFU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TISA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VERSESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SARATA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BALTATA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SAUCESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOGDAN VODA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'COSTEI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SERBESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SCORTENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GRIGORENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SERPENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SECUIENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BERBINCENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CHITICENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FUNDENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GLODISOARELE' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA FANATULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SOLONT' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'STANISESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BALOTESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BELCIUNEASA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BENESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CRAIESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GORGHESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA NOUA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'STRUGARI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CETATUIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'IAZ' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NADISA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'PETRICICA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RACHITISU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'STEFAN CEL MARE' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOGDANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GUTINAS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NEGOIESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'RADEANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TAMASI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CHETRIS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'FURNICARI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TATARASTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CORNII DE JOS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CORNII DE SUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GHERDANA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GIURGENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TARGU TROTUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TUTA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HERTIOANA DE JOS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'HERTIOANA-RAZESI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BARTASESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BIBIRESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOTA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOTESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GARLA ANEI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VIFORENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ZLATARI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'URECHESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CORNATEL' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LUNCA DOCHIEI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'CUCOVA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VULTURENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'LICHITISENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOSIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'DADESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GHILAVESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GODINESTII DE JOS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'GODINESTII DE SUS' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'MEDELENI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'NAZARIOAIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'REPRIVAT' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TOMOZIA' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'TIGANESTI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA LUPULUI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA MERILOR' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'VALEA SALCIEI' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ZEMES' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'BOLATAU' l, 'Bacau' j FROM rdb$database
UNION ALL SELECT 'ORADEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MARGHITA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHET' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GHENETEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BEIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DELANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SALONTA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ALESD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PADUREA NEAGRA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PESTIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TINAUD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'NUCET' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BAITA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BAITA-PLAI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SACUENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CADEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CIOCAIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CUBULCUT' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'OLOSIG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANNICOLAU DE MUNTE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'STEI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI MIHAI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VASCAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CAMP' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CAMP-MOTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'COLESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VARZARII DE JOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VARZARII DE SUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ABRAM' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'COHANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DIJIR' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ITEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ITEU NOU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MARGINE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SATU BARBA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SUIUG' l, 'Bihor' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'ASTILEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CALATEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHISTAG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PESTERE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'AUSEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CACUCIU VECHI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CODRISORU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GHEGHIE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GROSI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LUNCSOARA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'AVRAM IANCU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ANT' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TAMASDA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BALC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ALMASU MARE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ALMASU MIC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GHIDA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SALDABAGIU DE BARCAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BATAR' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ARPASEL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TALPOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TAUT' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BIHARIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CAUACEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BOIANU MARE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CORBOAIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HUTA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PAGAIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'RUGEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BOROD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BOROZEL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CETEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CORNITEL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SERANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE DE CRIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BORS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANTAUL MARE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANTAUL MIC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANTION' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BRATCA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BEZNEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DAMIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LORAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PONOARA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALEA CRISULUI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BRUSTURI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CUIESD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LORANTA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ORVISELE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PAULESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PICLEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TIGANESTII DE CRIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VARASAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BUDUREASA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BURDA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SACA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SALISTE DE BEIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TELEAC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BUDUSLAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ALBIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BULZ' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MUNTENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'REMETI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BUNTESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BRADET' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FERICE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LELESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POIENII DE JOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POIENII DE SUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SAUD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'STANCESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CABESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GOILA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GURBESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'JOSANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SOHODOL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CAPALNA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GINTA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ROHANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SALDABAGIU MIC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SUPLACU DE TINCA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CARPINET' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CALUGARI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'IZBUC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LEHECENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CAMPANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FANATE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HARSESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SIGHISTEL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALEA DE SUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CEFA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ATEAS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'INAND' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CEICA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BUCIUM' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CEISOARA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CORBESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'COTIGLET' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DUSESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'INCESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CETARIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SISTEREA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SUSTUROGI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TAUTELEC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHERECHIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHESEREU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TARGUSOR' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHISLAZ' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHIRALEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HAUCESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MISCA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POCLUSA DE BARCAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SARSIG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANLAZAR' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CIUMEGHIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BOIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GHIORAC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'COCIUBA MARE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CARASAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHESA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PETID' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'COPACEL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BUCUROAIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHIJIC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POIANA TASAD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SARAND' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SURDUC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CRISTIORU DE JOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CRISTIORU DE SUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SALISTE DE VASCAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CURATELE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BEIUSELE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CRESUIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'NIMAIESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POCIOVELISTE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CURTUISENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VASAD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DERNA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DERNISOARA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SACALASAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SACALASAU NOU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TRIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DIOSIG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'IANCA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DOBRESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CORNISESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CRANCESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HIDISEL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LUNCASPRIE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'RACAS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TOPA DE JOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TOPA DE SUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DRAGANESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BELEJENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GRADINARI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LIVADA BEIUSULUI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MIZIES' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PACALESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PANTASESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SEBIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TALPE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TIGANESTII DE BEIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DRAGESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DICANESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'STRACOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TASAD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TOPESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FINIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FIZIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'IOANIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SUNCUIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GEPIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BICACI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GIRISU DE CRIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TARIAN' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HIDISELU DE SUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HIDISELU DE JOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MIERLAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANTELEC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SUMUGIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HOLOD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FOROSIG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HODIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LUPOAIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE DE CODRU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VINTERE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HUSASAU DE TINCA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FONAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MIERSIG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'OSAND' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SITITELEC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'INEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BOTEAN' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HUSASAU DE CRIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LAZURI DE BEIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BALENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CUSUIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HINCHIRIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LAZARENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BICACEL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CALEA MARE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CARANDENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CARANZEL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GEPIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GRUILUNG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MIHELEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LUGASU DE JOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LUGASU DE SUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'URVIND' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BRIHENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HOTAREL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SARBESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SEGHISTE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SUSTIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MADARAS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HOMOROG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'IANOSDA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MARTIHAZ' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MAGESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BUTANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CACUCIU NOU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DOBRICIONESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GALASENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ORTITEAG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'NOJORID' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'APATEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHISIRID' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LES' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LIVADA DE BIHOR' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PAUSA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SAUAIEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'OLCEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CALACEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HODISEL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'UCURIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'OSORHEI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ALPAREA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHERIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FELCHERIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FUGHIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PALEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SALDABAGIU DE MUNTE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'UILEACU DE MUNTE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PETREU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ABRAMUT' l, 'Bihor' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'CRESTUR' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FANCICA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PIETROASA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHISCAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'COCIUBA MICA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GIULESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GURANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MOTESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POCOLA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FENERIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PETRANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POIETARI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANMARTIN DE BEIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POMEZEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CAMPANI DE POMEZEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'COSDENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HIDIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LACU SARAT' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SITANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SPINUS DE POMEZEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALANI DE POMEZEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BISTRA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BUDOI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CUZAP' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VARVIZ' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VARZARI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VOIVOZI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'RABAGANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BRATESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SALISTE DE POMEZEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SAUCANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VARASENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'REMETEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DRAGOTENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MEZIAD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PETREASA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SOIMUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'RIENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CUCUCENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GHIGHISENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PETRILENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SUDRIGIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALEA DE JOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ROSIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'LAZURI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MIHAI BRAVU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VAIDA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SACADAT' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BORSA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SABOLCIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SALACEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'OTOMANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SALARD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HODOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANTIMREU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SAMBATA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'COPACENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'OGESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ROGOZ' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ROTARESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ZAVOIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANIOB' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CENALOS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CIUHOI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SFARNAS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANMARTIN' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BAILE FELIX' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BETFIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CIHEI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CORDAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HAIEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'RONTAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANNICOLAU ROMAN' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BERECHIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ROIT' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANTANDREI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PALOTA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BURZUC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHIOAG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FEGERNIC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FEGERNICU NOU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SARCAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SPINUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CIULESTI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'NADAR' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SALISTE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SUPLACU DE BARCAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BORUMLACA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DOLEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FOGLAS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALEA CERULUI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SIMIAN' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SILINDRU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SINTEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HUTA VOIVOZI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SOCET' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALEA TARNEI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SOIMI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BORZ' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CODRU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA DE CODRU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POCLUSA DE BEIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SANNICOLAU DE BEIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'URSAD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'URVIS DE BEIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SUNCUIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BALNACA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BALNACA-GROSI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ZECE HOTARE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TARCEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'ADONI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GALOSPETREU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TAMASEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'NIUVED' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PARHIDA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TARCAIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'MIERAG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TARCAITA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TOTORENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TAUTEU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BOGEI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHIRIBIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CIUTELEC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TILEAGD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BALAIA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CALATANI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'POSOLOACA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TILECUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'UILEACU DE CRIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TINCA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BELFIR' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GIRISU NEGRU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'GURBEDIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'RAPA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TOBOLIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CHERESIG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TULCA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'CAUASD' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TETCHEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'HOTAR' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SUBPIATRA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TELECHIU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'UILEACU DE BEIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FORAU' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PRISACA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VALANII DE BEIUS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VADU CRISULUI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BIRTIN' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TOMNATIC' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'TOPA DE CRIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VARCIOROG' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'FASCA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SURDUCEL' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'SERGHIS' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'REGHEA' l, 'Bihor' j FROM rdb$database
UNION ALL SELECT 'BISTRITA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'GHINDA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SARATA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SIGMIR' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SLATINITA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'UNIREA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BECLEAN' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'COLDAU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'FIGA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'RUSU DE JOS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'NASAUD' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LIVIU REBREANU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LUSCA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SANGEORZ-BAI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CORMAIA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'VALEA BORCUTULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BISTRITA BARGAULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'COLIBITA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BRANISTEA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CIRESOAIA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MALUT' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BUDACU DE JOS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BUDUS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'JELNA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MONARIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SIMIONESTI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BUDESTI-FANATE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TAGU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TAGSORU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CAIANU MIC' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CAIANU MARE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CICEU-POIENI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DOBRIC' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CETATE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ORHEIU BISTRITEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PETRIS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CHIOCHIS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'APATIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BOZIES' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BUZA CATUN' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CHETIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'JIMBOR' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MANIC' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SANNICOARA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'STRUGURENI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TENTEA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CHIUZA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MIRES' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PIATRA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SASARM' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CICEU-GIURGESTI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVENI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CICEU-MIHAIESTI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CICEU-CORABIA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LELESTI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'COSBUC' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DUMITRA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CEPARI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TARPIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DUMITRITA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BUDACU DE SUS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'RAGLA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'FELDRU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'NEPOS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'GALATII BISTRITEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ALBESTII BISTRITEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DIPSA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'HERINA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TONCIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ILVA MARE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'IVANEASA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ILVA MICA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'JOSENII BARGAULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MIJLOCENII BARGAULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'RUSU BARGAULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'STRAMBA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LECHINTA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BUNGARD' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CHIRALES' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SANGEORZU NOU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SANIACOB' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TIGAU' l, 'Bistrita-Nasaud' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'VERMES' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LESU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LUNCA LESULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LIVEZILE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CUSMA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DOROLEA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'VALEA POENII' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LUNCA ILVEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MAIERU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ANIES' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MATEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BIDIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CORVINESTI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ENCIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MORUT' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MAGURA ILVEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ARSITA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MARISELU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BARLA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DOMNESTI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'JEICA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MAGURELE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'NETENI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SANTIOANA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MICESTII DE CAMPIE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'FANTANITA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'VISUIA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MILAS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'COMLOD' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DUPA DEAL' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'GHEMES' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'HIREAN' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'OROSFAIA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MONOR' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'GLEDIN' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'NEGRILESTI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BREAZA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PURCARETE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'NIMIGEA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'NIMIGEA DE JOS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MINTIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MITITEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MOCOD' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MOGOSENI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'NIMIGEA DE SUS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TAURE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'NUSENI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BEUDIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'FELEAC' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MALIN' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'RUSU DE SUS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'VITA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PARVA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PETRU RARES' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'RETEAG' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BATA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'POIANA ILVEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PRUNDU BARGAULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SUSENII BARGAULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'REBRA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'REBRISOARA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'GERSA I' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'GERSA II' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PODEREI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'RODNA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'VALEA VINULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ROMULI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DEALU STEFANITEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'RUNCU SALVEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SALVA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SANMIHAIU DE CAMPIE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BRATENI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LA CURTE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SALCUTA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'STUPINI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ZORENI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SILIVASU DE CAMPIE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DRAGA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'FANATELE SILIVASULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PORUMBENII' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SPERMEZEU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DOBRICEL' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'HALMASAU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LUNCA BORLESEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PALTINEASA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SITA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SESURI SPERMEZEU-VALE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SANT' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SIEU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ARDAN' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'POSMUS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SOIMUS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SIEU-MAGHERUS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ARCALIA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CHINTELNIC' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CRAINIMAT' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PODIREI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SARATEL' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'VALEA MAGHERUSULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SIEU-ODORHEI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'AGRISU DE JOS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'AGRISU DE SUS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BRETEA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'COASTA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CRISTUR-SIEU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SIRIOARA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SIEUT' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'RUSTIOR' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SEBIS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SINTEREAG' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BLAJENII DE JOS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BLAJENII DE SUS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CAILA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'COCIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SIEU-SFANTU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SINTEREAG-GARA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TARLISUA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'AGRIES' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'AGRIESEL' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BORLEASA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CIREASI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'LUNCA SATEASCA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MOLISET' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'OARZINA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'RACATESU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SENDROAIA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TEACA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ARCHIUD' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BUDURLENI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'OCNITA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PINTICU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'VIILE TECII' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TELCIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BICHIGIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'FIAD' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TELCISOR' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TIHA BARGAULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CIOSA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'MURESENII BARGAULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PIATRA FANTANELE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'TUREAC' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'URIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CRISTESTII CICEULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'HASMASU CICEULUI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ILISUA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'URMENIS' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'CAMP' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'COSERIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'DELURENI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'FANATE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PODENII' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SCOABE' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SOPTERIU' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'VALEA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ZAGRA' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'ALUNISUL' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'PERISOR' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'POIENILE ZAGREI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'SUPLAI' l, 'Bistrita-Nasaud' j FROM rdb$database
UNION ALL SELECT 'BOTOSANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DOROHOI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DEALU MARE' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LOTURI ENESCU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PROGRESUL' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BUCECEA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BOHOGHINA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CALINESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DARABANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BAJURA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ESANCA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LISMANITA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'FLAMANZI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CHITOVENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'NICOLAE BALCESCU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PRISACANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SAVENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BODEASA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BOZIENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CHISCARENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PETRICANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SAT NOU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STEFANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BADIUTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BOBULESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STANCA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STEFANESTI-SAT' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ADASENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ZOITANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BUIMACENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'COSTIUGENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'JIJIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MASCATENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'TUDOR VLADIMIRESCU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'AVRAMENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'AUREL VLAICU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DIMITRIE CANTEMIR' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ICHIMENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PANAITOAIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'TIMUS' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BALUSENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BALUSENII NOI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BUZENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'COSULENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DRAXINI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ZAICESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BLANDESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CERCHEJENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SOLDANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BRAESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'POPENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BROSCAUTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CALARASI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LIBERTATEA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PLESANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CANDESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'TALPA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VITCANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CONCESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MOVILENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'COPALAU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CERBU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'COTU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CORDARENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'GRIVITA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CORLATENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CARASA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PODENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VLADENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CORNI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BALTA ARSA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MESTEACAN' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SARAFINESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'COSULA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BUDA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SUPITCA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'COTUSCA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'AVRAM IANCU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'COTU MICULINTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CRASNALEUCA' l, 'Botosani' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'GHIRENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MIHAIL KOGALNICEANU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'NICHITENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PUTURENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CRISTESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ONEAGA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SCHIT-ORASENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'UNGUROAIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CRISTINESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BARANCA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DAMILENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DRAGALINA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'FUNDU HERTII' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CURTESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'AGAFTON' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BAICENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HUDUM' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA DOAMNEI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ORASENI-DEAL' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ORASENI-VALE' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DANGENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HULUB' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'IACOBENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STRAHOTIN' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DERSCA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DIMACHENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MATEIENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RECIA-VERBIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DOBARCENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BIVOLARI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BRATENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CISMANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LIVADA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MURGUTA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DRAGUSENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PODRIGA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SARATA-DRAGUSENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DURNESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BABICENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BARSANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CUCUTENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'GURANDA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'FRUMUSICA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BOSCOTENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RADENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STORESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SENDRENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VLADENI-DEAL' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'GEORGE ENESCU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DUMENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ARBOREA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'GORBANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BATRANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'GEORGE COSBUC' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MIHAI EMINESCU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SILISCANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SOCRUJENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VIFORENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HAVARNA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BALINTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'GALBENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'GARBENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'NICULCEA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'TATARASENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BOROLEA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MOARA JORII' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SARATA-BASARAB' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA HANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HILISEU-HORIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CORJAUTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HILISEU-CLOSCA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HILISEU-CRISAN' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'IEZER' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HLIPICENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VICTORIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HUDESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ALBA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BASEU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MLENAUTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VATRA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'IBANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LEORDA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BELCEA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'COSTINESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DOLINA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MITOC' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LOZNA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STRATENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STROIESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ZLATUNOAIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MANOLEASA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BOLD' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'FLONDORA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'IORGA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LIVENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LOTURI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MANOLEASA-PRUT' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SADOVENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SERPENITA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ZAHORENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'IPOTESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BAISA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CATAMARESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CATAMARESTI-DEAL' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CERVICESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CERVICESTI-DEAL' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CUCORANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MANOLESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STANCESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MIHAILENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PARAU NEGRU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ROGOJESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MIHALASENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CARAIMAN' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'NASTASE' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'NEGRESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PAUN' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SARATA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA SILISCANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MILEANCA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CODRENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SCUTARI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SELISTEA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HORIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'NICSENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DACIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DOROBANTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PALTINIS' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CUZLAU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HORODISTEA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'POMARLA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HULUBESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RACOVAT' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PRAJENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CAMPENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LUPARIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MILETIN' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RACHITI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CISMEA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RADAUTI-PRUT' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MIORCANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'REDIU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RAUSENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DOINA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'POGORASTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STOLNICENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RIPICENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CINGHINIIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LEHNESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MOVILA RUPTA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'POPOAIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RASCA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RIPICENII VECHI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ROMA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'COTARGACI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DAMIDENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI-VALE' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SANTA MARE' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BADARAI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BERZA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BOGDANESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ILISENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RANGHILESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'RANGHILESTI-DEAL' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STAUCENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'TOCILENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SUHARAU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'IZVOARE' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'LISNA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'OROFTIANA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PLEVNA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SMARDAN' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SULITA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CHELIS' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DRACSANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SENDRICENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HORLACENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'STIUBIENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'IBANEASA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'NEGRENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'TODIRENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CERNESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'GARBESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'IURESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'TRUSESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BUHACENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CIRITEI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DRISLEA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'IONASENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PASATENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'TUDORA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BORZESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CALUGARENII NOI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MANDRESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MIHAI VITEAZU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PLOPENII MARI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PLOPENII MICI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'TAUTESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VICOLENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'UNTENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BURLA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BURLESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MANASTIRENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SOROCENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VALEA GRAJDULUI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VULTURENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VACULESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'GOROVEI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SAUCENITA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VARFU CAMPULUI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DOBRINAUTI-HAPAI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MAGHERA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'PUSTOAIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'CUZA VODA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VIISOARA MICA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BREHUIESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HRISCANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'HUTANI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VLASINESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'MIRON COSTIN' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VORNICENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DAVIDOAIA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'DEALU CRUCII' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VORONA' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'ICUSENI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'JOLDESTI' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VORONA MARE' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'VORONA-TEODORU' l, 'Botosani' j FROM rdb$database
UNION ALL SELECT 'BRASOV' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'POIANA BRASOV' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CODLEA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'FAGARAS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SACELE' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'GHIMBAV' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PREDEAL' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PARAUL RECE' l, 'Brasov' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'TIMISU DE JOS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'TIMISU DE SUS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'RASNOV' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'RUPEA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'FISER' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VICTORIA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'ZARNESTI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'TOHANU NOU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'APATA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'AUGUSTIN' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BECLEAN' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BOHOLT' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CALBOR' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'HUREZ' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'LUTA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BOD' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'COLONIA BOD' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BRAN' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PREDELUT' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SOHODOL' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SIMON' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BUDILA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BUNESTI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CRIT' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MESENDORF' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'ROADES' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VISCRI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CATA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BEIA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'DRAUSENI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'IONESTI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PALOS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CINCU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'TOARCLA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'COMANA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'COMANA DE JOS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'COMANA DE SUS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CRIHALMA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'TICUSU NOU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CRISTIAN' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CRIZBAV' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CUTUS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'DRAGUS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VLADENI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'FELDIOARA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'COLONIA RECONSTRUCTIA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'ROTBAV' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'FUNDATA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'FUNDATICA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SIRNEA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'HALCHIU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'HARMAN' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PODU OLTULUI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'HARSENI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'COPACEL' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MALINIS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MARGINENI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SEBES' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'HOGHIZ' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BOGATA OLTEANA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CUCIULATA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'DOPCA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'FANTANA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'LUPSA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'HOLBAV' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'HOMOROD' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'JIMBOR' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MERCHEASA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'JIBERT' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'DACIA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'GRANARI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'LOVNIC' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'LISA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BREAZA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'POJORTA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MAIERUS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'ARINI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MANDRA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'ILENI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'RAUSOR' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SONA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'TODERITA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MOIECIU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MOIECIU DE JOS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CHEIA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'DRUMUL CARULUI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MOIECIU DE SUS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PESTERA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'ORMENIS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PARAU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'GRID' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VENETIA DE JOS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VENETIA DE SUS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'POIANA MARULUI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PREJMER' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'LUNCA CALNICULUI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'STUPINII PREJMERULUI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'RACOS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'MATEIAS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BERIVOI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'DEJANI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'IASI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SASCIORI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SAVASTRENI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SAMBATA DE SUS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'STATIUNEA CLIMATERICA SAMBATA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SANPETRU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SERCAIA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'HALMEAG' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VAD' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SINCA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SINCA VECHE' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BUCIUM' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'OHABA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PERSANI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SERCAITA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VALCEA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SINCA NOUA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PALTIN' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SOARS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BARCUT' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'FELMER' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'RODBAV' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SELISTAT' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'TARLUNGENI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CARPINIS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'PURCARENI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'ZIZIN' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'TELIU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'TICUSU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'TICUSU VECHI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'COBOR' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'UCEA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'UCEA DE JOS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CORBI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'UCEA DE SUS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'UNGRA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'DAISOARA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VAMA BUZAULUI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'ACRIS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BUZAIEL' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'DALGHIU' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VISTEA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VISTEA DE JOS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'OLTET' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'RUCAR' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VISTEA DE SUS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VISTISOARA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VOILA' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'CINCSOR' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'DRIDIF' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'LUDISOR' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'SAMBATA DE JOS' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VOIVODENI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'VULCAN' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'COLONIA 1 MAI' l, 'Brasov' j FROM rdb$database
UNION ALL SELECT 'BRAILA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'FAUREI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'IANCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BERLESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'GARA IANCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'OPRISENESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'PERISORU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'PLOPU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'TARLELE FILIU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'INSURATEI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'LACU REZII' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MARU ROSU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'VALEA CALMATUIULUI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BARAGANUL' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BERTESTII DE JOS' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BERTESTII DE SUS' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'GURA CALMATUI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'GURA GARLUTEI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'NICOLESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SPIRU HARET' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BORDEI VERDE' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CONSTANTIN GABRIELESCU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'FILIU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'LISCOTEANCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CAZASU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CHISCANI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'LACU SARAT' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'VARSATURA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CIOCILE' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CHICHINETU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CHIOIBASESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'ODAIENI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CIRESU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BATOGU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'IONESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SCARLATESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'VULTURENI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'DUDESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BUMBACARI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'TATARU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'FRECATEI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'AGAUA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CISTIA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SALCIA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'STOIENESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'TITCOV' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'GALBENU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'DROGU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'PANTECANI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SATUC' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'ZAMFIRESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'GEMENELE' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'GAVANI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'GRADISTEA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'IBRIANU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MARALOIU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'GROPENI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'JIRLAU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BRADEANCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MARASU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BANDOIU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MAGURENI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'NEDEICU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'PLOPI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'TACAU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MAXINENI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CORBU NOU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CORBU VECHI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'LATINU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'VOINESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MIRCEA VODA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'DEDULESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MOVILA MIRESII' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'ESNA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'TEPES VODA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'RACOVITA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CORBENI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CUSTURA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'RAMNICELU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BOARCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CONSTANTINESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MIHAIL KOGALNICEANU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'ROMANU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'OANCEA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'COLTEA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'FLORICA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'PRIBEAGU' l, 'Braila' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'SALCIA TUDOR' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'ARICIU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CUZA VODA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'GULIANCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'OLANEASCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SCORTARU NOU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'DESIRATI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'GURGUIETI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'NICOLAE BALCESCU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'PITULATI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SIHLEANU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'COTU LUNG' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'COTU MIHALEA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MARTACESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MUCHEA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'VAMESU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'STANCUTA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'POLIZESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'STANCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SURDILA-GAISEANCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'FILIPESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SURDILA-GRECI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BRATESU VECHI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'FAUREI-SAT' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'HORIA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SUTESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'TICHILESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'ALBINA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CALDARUSA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SILISTRARU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'URLEASCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'TUDOR VLADIMIRESCU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'COMANEASCA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'SCORTARU VECHI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'TUFESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'ULMU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'JUGUREANU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'UNIREA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MOROTESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'VALEA CANEPII' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'VADENI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BALDOVINESTI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'PIETROIU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'VICTORIA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'MIHAI BRAVU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'VISANI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'CAINENI-BAI' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'PLASOIU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'VIZIRU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'LANURILE' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'ZAVOAIA' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'DUDESCU' l, 'Braila' j FROM rdb$database
UNION ALL SELECT 'BUZAU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RAMNICU SARAT' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NEHOIU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BASCA ROZILEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CHIRLESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CURMATURA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LUNCA PRIPORULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MLAJET' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NEHOIASU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PALTINENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'STANILA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VINETISU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PATARLAGELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CALEA CHIOJDULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CRANG' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FUNDATURILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GORNET' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MARUNTISU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MUSCEL' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POIENILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SIBICIU DE SUS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'STROESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA LUPULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA SIBICIULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA VIEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POGOANELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CALDARASTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'AMARU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CAMPENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DULBANU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LACU SINAIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SCORTEANCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BALTA ALBA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'AMARA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BAILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'STAVARASTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BALACEANU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BECENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ARBANASI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CARPINISTEA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DOGARI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GURA DIMIENII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'IZVORU DULCE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MARGARITI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA PARULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BERCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BACENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COJANU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'JOSENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA RATESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PACLELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLESCOI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLESESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RATESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SATUC' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TATARLIGU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA NUCULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VIFORATA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BISOCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BALTAGARI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LACURILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LOPATAREASA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLESI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SARILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SINDRILA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BLAJANI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SORESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BOLDU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BOZIORU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BUDUILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FISICI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GAVANELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GRESIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NUCU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SCAENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ULMET' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VAVALUCILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BRADEANU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MITROPOLIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SMARDAN' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BRAESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BRATILESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GOIDESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'IVANETU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PARSCOVELU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PINU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RUGINOASA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BREAZA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BADENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GRECEANCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEANCA-VILANESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VISPESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BUDA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ALEXANDRU ODOBESCU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DANULESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MUCESTI-DANULESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SPIDELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TOROPALESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA LARGA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'C.A. ROSETTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BALTENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BALHACU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COTU CIORII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VIZIRENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CALVINI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BASCENII DE JOS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BASCENII DE SUS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FRASINET' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'OLARI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CANESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GONTESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NEGOSINA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PACURILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SUCHEA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA VERZEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CATINA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CORBU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA CATINEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ZELETIN' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CERNATESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ALDENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BAESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CALDARUSA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FULGA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MANASIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VLADENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ZARNESTII DE SLANIC' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CHILIILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CREVELESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GHIOCARI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GLODU-PETCARI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POIANA PLETARI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TRESTIOARA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CHIOJDU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BASCA CHIOJDULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CATIASU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LERA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLESCIOARA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POENITELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CILIBIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GARA CILIBIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MANZU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MOVILA OII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POSTA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CISLAU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BARASTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BUDA CRACIUNESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GURA BASCEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SCARISOARA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COCHIRLEANCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BOBOC' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GARA BOBOCU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ROSIORU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TARLELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COLTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ALUNIS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COLTII DE JOS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MUSCELU CARAMANESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BUDISTENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GOMOESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GROSANI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PIETROSU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SPATARU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COZIENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ANINI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BALANESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BERCESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CIOCANESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COCARCENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COLTENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FATA LUI NAN' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GLODURILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'IZVORU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LUNGESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NISTORESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PIETRARU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PUNGA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TEISU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TRESTIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TULBUREA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA BANULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA ROATEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ZAPODIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FLORICA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GALBINASI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BENTU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TABARASTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GHERASENI' l, 'Buzau' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'SUDITI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GHERGHEASA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SALCIOARA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GLODEANU SARAT' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CALDARUSEANCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ILEANA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PITULICEA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GLODEANU-SILISTEA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CASOTA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CARLIGU MARE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CARLIGU MIC' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COTORCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VACAREASCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GREBANU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'HOMESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LIVADA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LIVADA MICA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLEVNA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ZAPLAZI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GURA TEGHII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FURTUNESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NEMERTEA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PALTINIS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SECUIU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VADU OII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VARLAAM' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LARGU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SCARLATESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LOPATARI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BREBU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FUNDATA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LUNCILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PESTRITU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLAIU NUCULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLOSTINA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POTECU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SARENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TERCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VARTEJU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LUCIU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CARAGELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CIUTA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MARACINENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CAPATANESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POTOCENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MARGARITESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CAMPULUNGEANCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MANZALESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BESLII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BUSTEA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CIRESU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GHIZDITA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GURA BADICULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'JGHIAB' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLAVATU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POIANA VALCULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SATU VECHI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA COTOAREI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA URSULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MEREI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CIOBANOAIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DEALUL VIEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DOBRILESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GURA SARATII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LIPIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NENCIULESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'OGRAZILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SARATA-MONTEORU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA PUTULUI MEREI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MIHAILESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COLTANENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MARGINEANU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MOVILA BANULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CIORANCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LIMPEZIS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MURGESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BATOGU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA RATEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NAENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FINTESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PROSCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VARF' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ODAILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CAPU SATULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CORNEANU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GORANI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LACU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PIATRA ALBA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POSOBESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SCOROSESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA FANTANEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA STEFANULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PADINA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TATULESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PARDOSI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CHIPERU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COSTOMIRU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI LALU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA SCHIOPULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PANATAU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BEGU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LACU CU ANINI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MAGURICEA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLAISOR' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RAPILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SIBICIU DE JOS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TEGA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ZAHARESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PARSCOV' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BADILA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CURCANESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LUNCA FRUMOASA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'OLESESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PARJOLESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ROBESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RUNCU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TARCOV' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TOCILENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TRESTIENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA PURCARULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PIETROASELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CALTESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CLONDIRU DE SUS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DARA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PIETROASA MICA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SARANGA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PODGORIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COTATCU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ORATIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TABACARI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POSTA CALNAU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ALICENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COCONARI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POTARNICHESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ZILISTEANCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PUIESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PUIESTII DE JOS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DASCALESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MACRINA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NICOLESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLOPI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PUIESTII DE SUS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RACOVITENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BUDREA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PETRISORU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RAMNICELU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COLIBASI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FOTIN' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'STIUBEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ROBEASCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MOSESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RUSETU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SERGENT IONEL STEFAN' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SAGEATA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BANITA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BEILIC' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BORDUSANI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DAMBROCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GAVANESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MOVILITA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SAHATENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GAGENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ISTRITA DE JOS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VINTILEANCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SAPOCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MATESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SARULESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CARATNAU DE JOS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CARATNAU DE SUS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GOICELU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SARILE-CATUN' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA LARGA-SARULESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA STANEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SCORTOASA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BALTA TOCILA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BECIU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DALMA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GOLU GRABICINA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GRABICINA DE JOS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GRABICINA DE SUS' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PLOPEASA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POLICIORI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SCUTELNICI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ARCANU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BRAGAREASA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LIPANESCU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SIRIU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LUNCA JARISTEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CASOCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COLTU PIETRII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GURA SIRIULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MUSCELUSA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SMEENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BALAIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CALTUNA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MOISICA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'UDATI-LUCIENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'UDATI-MANZU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'STALPU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TISAU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BARBUNCESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GRAJDANA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'HALES' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'IZVORANU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LEICULESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PADURENII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SALCIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'STREZENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA SALCIILOR' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TOPLICENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BABENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CEAIRU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'DEDULESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GURA FAGETULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RADUCESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TINTESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MAXENU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ODAIA BANULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'POGONELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ULMENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BALTARETI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CLONDIRU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SARATA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALCELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'UNGURIU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'OJASCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VADU PASII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BAJANI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FOCSANEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'GURA CALNAULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SCURTESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'STANCESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA RAMNICULUI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'OREAVUL' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RUBLA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA SALCIEI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MODRENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALEA SALCIEI-CATUN' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VERNESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BRADEANCA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CANDESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CARLOMANESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'MIEREA' l, 'Buzau' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'NENCIU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NISCOV' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SASENII NOI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SASENII PE VALE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SASENII VECHI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ZORESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VINTILA VODA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'BODINESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COCA-ANTIMIRESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COCA-NICULESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'NICULESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PETRACHESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PODU MUNCII' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SARBESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'SMEESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VIPERESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PALICI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RUSAVAT' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'TRONARI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ZARNESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'FUNDENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COMISOAIA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'PRUNENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'VADU SORESTI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ZIDURI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'COSTIENI' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'CUCULEASA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'HELIADE RADULESCU' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'LANURILE' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'ZOITA' l, 'Buzau' j FROM rdb$database
UNION ALL SELECT 'RESITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CALNIC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CUPTOARE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DOMAN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MONIOM' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SECU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TEROVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CARANSEBES' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'JUPA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ANINA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'STEIERDORF' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BAILE HERCULANE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PECINISCA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BOCSA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MOLDOVA NOUA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MACESTI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MOLDOVA VECHE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MOLDOVITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ORAVITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'AGADICI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BRADISORU DE JOS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CICLOVA MONTANA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MARILA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RACHITOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'OTELU ROSU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CIRESA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MAL' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ARMENIS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'FENES' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PLOPU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SAT BATRAN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SUB MARGINE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BANIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GARBOVAT' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BAUTAR' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BUCOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CORNISORU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PREVECIORI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BERLISTE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'IAM' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MILCOVENI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RUSOVA NOUA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RUSOVA VECHE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BERZASCA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BIGAR' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'COZLA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DRENCOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LIUBCOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BERZOVIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'FIZES' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GHERTENIS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BOLVASNITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VARCIOROVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BOZOVICI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PONEASCA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PRILIPET' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEA MINISULUI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BREBU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'APADIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEADENI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BREBU NOU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GARANA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BUCHIN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LINDENFELD' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PRISIAN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEA TIMISULUI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BUCOSNITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GOLET' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PETROSNITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALISOARA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CARASOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'IABALCEA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'NERMED' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CARBUNARI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'STINAPARI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CICLOVA ROMANA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ILIDIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SOCOLARI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CIUCHICI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MACOVISTE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'NICOLINT' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PETRILOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CIUDANOVITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'JITIN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CONSTANTIN DAICOVICIU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CAVARAN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MACIOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MATNICU MARE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PESTERE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PRISACA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZAGUJENI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'COPACELE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'OHABA-MATNIC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RUGINOSU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZORILE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CORNEA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CRUSOVAT' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CORNEREVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ARSURI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BOGALTIN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BOJIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BORUGI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CAMENA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CIRESEL' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'COSTIS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'COZIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CRACU MARE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CRACU TEIULUI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DOBRAIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DOLINA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GRUNI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'HORA MARE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'HORA MICA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'INELET' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'IZVOR' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LUNCA FLORII' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LUNCA ZAICII' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MESTEACAN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'NEGIUDIN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'OBITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'POGARA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'POGARA DE SUS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'POIANA LUNGA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PRISACINA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PRISLOP' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RUSTIN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SCARISOARA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'STRUGASCA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'STUDENA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SUB CRANG' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SUB PLAI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TOPLA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TATU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZANOGI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZBEGU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZMOGOTIN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZOINA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CORONINI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SFANTA ELENA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DALBOSET' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BARZ' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BOINA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BOINITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RESITA MICA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SOPOTU VECHI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DOCLIN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BINIS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TIROL' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DOGNECEA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CALINA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DOMASNEA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CANICEA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'EFTIMIE MURGU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'EZERIS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SOCENI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'FARLIUG' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DEZESTI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DULEU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'REMETEA-POGANICI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SCAIUS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'FOROTIC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BREZON' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'COMORASTE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SURDUCU MARE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GARNIC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PADINA MATEI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GLIMBOCA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GORUIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GARLISTE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GIURGIOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GRADINARI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GREONI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'IABLANITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GLOBU CRAIOVEI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PETNIC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LAPUSNICEL' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PARVOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SUMITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LAPUSNICU MARE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MOCERIS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LUNCAVITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VERENDIN' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LUPAC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CLOCOTICI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RAFNIC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VODNIC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MARGA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VAMA MARGA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MAURENI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SOSDEA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MEHADIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GLOBURAU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PLUGOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEA BOLVASNITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MEHADICA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'NAIDAS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LESCOVITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'OBREJA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CIUTA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'IAZ' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VAR' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'OCNA DE FIER' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PALTINIS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CORNUTEL' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DELINESTI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'OHABITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RUGI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'POJEJENA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BELOBRESCA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DIVICI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RADIMNA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SUSCA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PRIGOR' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BORLOVENII NOI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BORLOVENII VECHI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PATAS' l, 'Caras-Severin' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'PUTNA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RAMNA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BARBOSU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEAPAI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RACASDIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VRANIUT' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RUSCA MONTANA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RUSCHITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SACU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SALBAGELU NOU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TINCOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SASCA MONTANA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BOGODINT' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'POTOC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SASCA ROMANA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SLATINA-NERA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SICHEVITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BRESTELNIC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CAMENITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CARSIE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CRACU ALMAJ' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CRUSOVITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CURMATURA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'FRASINIS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'GORNEA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LIBORAJDEA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'LUCACEVAT' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MARTINOVAT' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'OGASU PODULUI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'STRENEAC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEA OREVITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEA RAVENSCA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEA SICHEVITEI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZANOU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZASLOANE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SLATINA-TIMIS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ILOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SADOVA NOUA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SADOVA VECHE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SOCOL' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BAZIAS' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CAMPIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'PARNEAURA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZLATITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SOPOTU NOU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CARSA ROSIE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DRISTIE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'POIENILE BOINEI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RAVENSCA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RACHITA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'STANCILOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'URCU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEA RACHITEI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEA ROSIE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TARNOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BRATOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TEREGOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'RUSCA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TICVANIU MARE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CARNECEA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'SECASENI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TICVANIU MIC' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TOPLET' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BARZA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'TURNU RUIENI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'BORLOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CICLENI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'DALCI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZERVESTI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZLAGNA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALIUG' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VARADIA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MERCINA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VERMES' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ERSIG' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'IZGAR' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VRANI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CIORTEA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'IERTOF' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZAVOI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT '23 AUGUST' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'MARU' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'POIANA MARULUI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VALEA BISTREI' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'VOISLOVA' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZORLENTU MARE' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'ZORLENCIOR' l, 'Caras-Severin' j FROM rdb$database
UNION ALL SELECT 'CALARASI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'OLTENITA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'APROZI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'BUCIUMENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'GRUIU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'FUNDULEA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'ALEXANDRU I.CUZA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'GOSTILELE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'LEHLIU-GARA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'BUZOENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'RAZVANI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VALEA SEACA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'ALEXANDRU ODOBESCU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'NICOLAE BALCESCU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'GALATUI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'BELCIUGATELE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CANDEASCA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'COJESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'MATARAUA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'MARIUTA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'BORCEA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CASCIOARELE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CHIRNOGI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CHISELET' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CIOCANESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CRIVAT' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CURCANI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SALCIOARA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CUZA VODA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CEACU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CALARASII VECHI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'DICHISENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'COSLOGENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'LIBERTATEA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SATNOENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'DOR MARUNT' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'DALGA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'DALGA-GARA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'INFRATIREA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'OGORU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PELINU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'DOROBANTU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'BOSNEAGU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VARASTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'DRAGALINA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CONSTANTIN BRANCOVEANU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'DRAJNA NOUA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'DRAGOS VODA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'BOGDANA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SOCOALELE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'FRASINET' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CURATESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'DANESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'FRASINETU DE JOS' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'LUPTATORI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'TARICENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'FRUMUSANI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'ORASTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PASAREA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PADURISU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PITIGAIA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'POSTAVARI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'FUNDENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'GALBINASI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'GRADISTEA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'BOGATA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CUNESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'RASA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'GURBANESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CODRENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'COTOFANCA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PREASNA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PREASNA VECHE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VALEA PRESNEI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'ILEANA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'ARTARI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'FLORICA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PODARI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'RASURILE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'RAZOARELE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'STEFANESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VLAICULESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'INDEPENDENTA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'POTCOAVA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VISINII' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'JEGALIA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'GALDAU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'IEZERU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'LEHLIU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SAPUNARI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'LUICA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VALEA STANII' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'LUPSANU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'NUCETU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PLEVNA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'RADU VODA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VALEA RUSULUI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'COCONI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SULTANA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'MITRENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CLATESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VALEA ROSIE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'MODELU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'RADU NEGRU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'STOENESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'TONEA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'NANA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'FANTANA DOAMNEI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PAICU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PERISORU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'MARCULESTI-GARA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'TUDOR VLADIMIRESCU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PLATARESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CUCUIETI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PODU PITARULUI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'RADOVANU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VALEA POPII' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'ROSETI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SARULESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'MAGURENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'POLCESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SANDULITA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SARULESTI-GARA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SATUCU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SOLACOLU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SOHATU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PROGRESU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SPANTOV' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CETATEA VECHE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'STANCEA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SOLDANU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'NEGOESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'STEFAN CEL MARE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'STEFAN VODA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'TAMADAU MARE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'CALARETI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'DARVARI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'PLUMBUITA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SACELE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SEINOIU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'TAMADAU MIC' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'ULMENI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'ULMU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'FAUREI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'ZIMBRU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'UNIREA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'OLTINA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VALEA ARGOVEI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'OSTROVU' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VLADICEASCA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VASILATI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'NUCI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'FLOROAICA' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'VLAD TEPES' l, 'Calarasi' j FROM rdb$database
UNION ALL SELECT 'MIHAI VITEAZU' l, 'Calarasi' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'CLUJ-NAPOCA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CAMPIA TURZII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DEJ' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'OCNA DEJULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PESTERA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PINTIC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SOMCUTU MIC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GHERLA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BAITA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'HASDATE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SILIVAS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TURDA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'HUEDIN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BICALATU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'AGHIRESU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'AGHIRESU-FABRICI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ARGHISU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BAGARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DANCU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DOROLTU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'INUCU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LEGHIA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MACAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TICU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TICU-COLONIE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'AITON' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'REDIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ALUNIS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CORNENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GHIROLT' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PRUNENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'APAHIDA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BODROG' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CAMPENESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CORPADEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DEZMIR' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PATA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SANNICOARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SUB COASTA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ASCHILEU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ASCHILEU MARE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ASCHILEU MIC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CRISTOREL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DORNA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FODORA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BACIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CORUSU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MERA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'RADAIA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SALISTEA NOUA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SUCEAGU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BAISOARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FRASINET' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MOARA DE PADURE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MUNTELE BAISORII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MUNTELE BOCULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MUNTELE CACOVEI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MUNTELE FILII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MUNTELE SACELULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SACEL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BELIS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BALCESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DEALU BOTII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GIURCUTA DE JOS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GIURCUTA DE SUS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'POIANA HOREA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SMIDA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOBALNA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ANTAS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BABDIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BLIDARESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CREMENEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MAIA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'OSORHEL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PRUNI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'RAZBUNENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SUARAS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BONTIDA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'COASTA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'RASCRUCI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TAUSENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BORSA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BORSA-CATUN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BORSA-CRESTAIA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CIUMAFAIA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GIULA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BUZA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ROTUNDA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CAIANU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BARAI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CAIANU MIC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CAIANU-VAMA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VAIDA-CAMARAS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CALARASI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOGATA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CALARASI-GARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CALATELE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CALATA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DEALU NEGRU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FINCIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CAMARASU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'NAOIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SAMBOLENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CAPUSU MARE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'AGARBICIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CAPUSU MIC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DANGAU MARE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DANGAU MIC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PANICENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'STRAJA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CASEIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'COMORATA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'COPLEAN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CUSTURA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GARBAU DEJULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GUGA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LEURDA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'RUGASESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SALATRUC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'URISOR' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CATINA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'COPRU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FELDIOARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'HAGAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'HODAIE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA CALDA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CATCAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MUNCEL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SALISCA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CEANU MARE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ANDICI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOIAN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOLDUT' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CIURGAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DOSU NAPULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FANATE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'HODAI-BOIAN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'IACOBENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MORTESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'STARCU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'STRUCUT' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI CATI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CHINTENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DEUSU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FEIURDENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MACICASU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SATU LUNG' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SALISTEA VECHE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SANMARTIN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VECHEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CHIUIESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DOSU BRICII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'HUTA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MAGOAJA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'STRAMBU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA CASEIELULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI OPRIS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CIUCEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CIURILA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FILEA DE JOS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FILEA DE SUS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PRUNIS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SALICEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SALISTE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SUTU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'COJOCNA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOJ-CATUN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOJU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'HUCI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'IURIU DE CAMPIE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MORISTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CORNESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BARLEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'IGRITIA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LUJERDIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MORAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'STOIANA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TIOCU DE JOS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TIOCU DE SUS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TIOLTIUR' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CUZDRIOARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MANASTUREL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA GARBOULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DABACA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LUNA DE JOS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PAGLISA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FELEACU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CASELE MICESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GHEORGHIENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SARADIS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALCELE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FIZESU GHERLII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BONT' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LUNCA BONTULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'NICULA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SACALAIA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LUNA DE SUS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TAUTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FRATA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BERCHIESU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'OAS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'OLARIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PADUREA IACOBENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'POIANA FRATII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'RAZOARE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SOPORU DE CAMPIE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GARBAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'NADASELU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TUREA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VISTEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GEACA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CHIRIS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LACU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LEGII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PUINI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SUCUTARD' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GILAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SOMESU CALD' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SOMESU RECE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'IARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'AGRIS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BORZESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BURU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CACOVA IERII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FAGETU IERII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LUNGESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MASCA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MAGURA IERII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'OCOLISEL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SURDUC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA AGRISULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA VADULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ICLOD' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FUNDATURA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ICLOZEL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LIVADA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ORMAN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'IZVORU CRISULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'NADASU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'NEARSOVA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SAULA' l, 'Cluj' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'JICHISU DE JOS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CODOR' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'JICHISU DE SUS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SIGAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TARPIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'JUCU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'JUCU DE SUS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GADALIN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'JUC-HERGHELIE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'JUCU DE MIJLOC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VISEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LUNA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GLIGORESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LUNCANI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MAGURI-RACATAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MAGURI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MUNTELE RECE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MANASTIRENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ARDEOVA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BEDECIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BICA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DRETEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MANASTURU ROMANESC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MARGAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOCIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BUTENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CIULENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'RACHITELE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SCRIND-FRASINET' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MARISEL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MICA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DAMBU MARE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'NIRES' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SANMARGHITA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA CIRESOII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNCII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MIHAI VITEAZU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CHEIA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MINTIU GHERLII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BUNESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'NIMA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PADURENII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SALATIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MOCIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOTENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CHESAU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CRISENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FALCA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'GHIRISU ROMAN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ROSIENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TURMASI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ZORENII DE VALE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MOLDOVENESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BADENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PIETROASA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PLAIESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PODENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'STEJERIS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'NEGRENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BUCEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PRELUCELE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PANTICEU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CATALINA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CUBLESU SOMESAN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DARJA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SARATA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PALATCA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BAGACIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MURESENII DE CAMPIE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PETEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SAVA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PETRESTII DE JOS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CRAESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PETRESTII DE MIJLOC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PETRESTII DE SUS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PLAIURI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PLOSCOS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CRAIRAT' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LOBODAS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA FLORILOR' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'POIENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOLOGA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CERBESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'HODISU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LUNCA VISAGULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MORLACA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TRANISU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA DRAGANULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'RECEA-CRISTUR' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CAPRIOARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CIUBANCA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CIUBANCUTA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ELCIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ESCU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'JURCA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'OSOI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PUSTUTA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'RISCA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DEALU MARE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LAPUSTESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MARCESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SACUIEU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ROGOJEL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VISAGU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SANDULESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'COPACENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SAVADISLA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FINISEL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LITA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'LITENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'STOLNA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALISOARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VLAHA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SANCRAIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ALUNISU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BRAISORU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DOMOSU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'HORLACEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CEABA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CUTCA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DIVICIORII MARI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DIVICIORII MICI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MAHAL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SAMBOIENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TARGUSOR' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SANPAUL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BERINDU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MIHAIESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SUMURDUCU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SARDU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TOPA MICA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SIC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SUATU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'ARUNCUTA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DAMBURILE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TRITENII DE JOS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CLAPA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'COLONIA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TRITENII DE SUS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TRITENII-HOTAR' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TURENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CEANU MIC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'COMSESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MARTINESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'MICESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'TAGA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'NASAL' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SANTEJUDE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SANTEJUDE-VALE' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SANTIOANA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'UNGURAS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BATIN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'DAROT' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SICFA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA UNGURASULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VAD' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOGATA DE JOS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BOGATA DE SUS' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CALNA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CETAN' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CURTUIUSU DEJULUI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA GROSILOR' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VALEA IERII' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CERC' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'PLOPI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'URCA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'VULTURENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BABUTIU' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'BADESTI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CHIDEA' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'FAURENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'SOIMENI' l, 'Cluj' j FROM rdb$database
UNION ALL SELECT 'CONSTANTA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MAMAIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PALAZU MARE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MANGALIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CAP AURORA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'JUPITER' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'NEPTUN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'OLIMP' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SATURN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VENUS' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MEDGIDIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'REMUS OPREANU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VALEA DACILOR' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CERNAVODA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'EFORIE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'EFORIE SUD' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'EFORIE NORD' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'HARSOVA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VADU OII' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MURFATLAR' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SIMINOC' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'NAVODARI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MAMAIA-SAT' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'NEGRU VODA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DARABANI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GRANICERU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'OVIDIU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CULMEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TECHIRGHIOL' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT '23 AUGUST' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DULCESTI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MOSNENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'ADAMCLISI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'ABRUD' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'HATEG' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'URLUIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'ZORILE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'AGIGEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'LAZU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SANATORIUL AGIGEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'STATIUNEA ZOOLOGICA MARINA AGIGEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'ARSA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'COROANA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'COTU VAII' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VARTOP' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'ALIMAN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DUNARENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'FLORIILE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VLAHII' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'AMZACEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CASICEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GENERAL SCARISOREANU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'BANEASA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'FAUREI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'NEGURENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TUDOR VLADIMIRESCU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'BARAGANU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'LANURILE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CASTELU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'NISIPARI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CERCHEZU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CASCIOARELE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VIROAGA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CHIRNOGENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CREDINTA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PLOPENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CIOBANU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MIORITA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CIOCARLIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CIOCARLIA DE SUS' l, 'Constanta' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'COBADIN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CONACU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CURCANI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'NEGRESTI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'COGEALAC' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GURA DOBROGEI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'RAMNICU DE JOS' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'RAMNICU DE SUS' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TARIVERDE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'COMANA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PELINU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TATARU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CORBU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'LUMINITA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VADU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'COSTINESTI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SCHITU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CRUCEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'BALTAGESTI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CRISAN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GALBIORI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'STUPINA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SIRIU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CUMPANA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'STRAJA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CUZA VODA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PETROSANI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PIETRENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SIPOTELE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DOBROMIR' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CETATEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DOBROMIRU DIN DEAL' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'LESPEZI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'FURNICA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GARLICIU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GHINDARESTI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GRADINA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CASIAN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CHEIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'HORIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CLOSCA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TICHILESTI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'INDEPENDENTA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'FANTANA MARE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MOVILA VERDE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'OLTENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TUFANI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'ION CORVIN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'BREBENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CRANGU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'RARISTEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VIILE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'ISTRIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'NUNTASI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'LIMANU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT '2 MAI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'HAGIENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VAMA VECHE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'LIPNITA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CANLIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CARVAN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'COSLUGEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CUIUGIUC' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GORUNI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'LUMINA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'OITUZ' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SIBIOARA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MERENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CIOBANITA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MIRISTEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'OSMANCEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MIHAI VITEAZU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SINOIE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MIHAIL KOGALNICEANU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PALAZU MIC' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PIATRA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MIRCEA VODA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GHERGHINA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TIBRINU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'NICOLAE BALCESCU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DOROBANTU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'OLTINA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'RAZOARELE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'STRUNGA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'OSTROV' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'ALMALAU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'BUGEAC' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'ESECHIOI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GALITA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'GARLITA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PANTELIMON' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'NISTORESTI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PANTELIMON DE JOS' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'RUNCU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PECINEAGA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'PESTERA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'IVRINEZU MARE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'IVRINEZU MIC' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'IZVORU MARE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VETERANU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'POARTA ALBA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'NAZARCEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'RASOVA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'COCHIRLENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SALIGNY' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'FACLIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'STEFAN CEL MARE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SARAIU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DULGHERU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SACELE' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SEIMENI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DUNAREA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SEIMENII MICI' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TEPES VODA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TARGUSOR' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MIREASA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TOPALU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'CAPIDAVA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TOPRAISAR' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'BIRUINTA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'MOVILITA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'POTARNICHEA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TORTOMAN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'DROPIA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'TUZLA' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VALU LUI TRAIAN' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'VULTURU' l, 'Constanta' j FROM rdb$database
UNION ALL SELECT 'SFANTU GHEORGHE' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'CHILIENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'COSENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'TARGU SECUIESC' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'LUNGA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BARAOLT' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BIBORTENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BODOS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'CAPENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MICLOSOARA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'RACOSUL DE SUS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'COVASNA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'CHIURUS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'INTORSURA BUZAULUI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BRADET' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'FLOROAIA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'SCRADOASA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'AITA MARE' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'AITA MEDIE' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ARCUS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BARCANI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'LADAUTI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'SARAMAS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BATANI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BATANII MARI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'AITA SEACA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BATANII MICI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'HERCULIAN' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'OZUNCA-BAI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BELIN' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BELIN-VALE' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BIXAD' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BODOC' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'OLTENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ZALAN' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BOROSNEU MARE' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BOROSNEU MIC' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'DOBOLII DE SUS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'LET' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'TUFALAU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'VALEA MICA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BRATES' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'PACHIA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'TELECHIA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BRADUT' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'DOBOSENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'FILIA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'TALISOARA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BRETCU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MARTANUS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'OITUZ' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'CATALINA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'HATUICA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'IMENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MARCUSA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MARTINENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'CERNAT' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ALBIS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ICAFALAU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'CHICHIS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BACEL' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'COMANDAU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'DALNIC' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'DOBARLAU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'LUNCA MARCUSULUI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MARCUS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'VALEA DOBARLAULUI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ESTELNIC' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'CARPINENII' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'VALEA SCURTA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'GHELINTA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'HARALE' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'GHIDFALAU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ANGHELUS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'FOTOS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ZOLTAN' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'HAGHIG' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'IARAS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ILIENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'DOBOLII DE JOS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'SANCRAIU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'LEMNIA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MALNAS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MALNAS-BAI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'VALEA ZALANULUI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MERENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'LUTOASA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MICFALAU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MOACSA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'OJDULA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'HILIB' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'OZUN' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BICFALAU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'LISNAU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'LISNAU-VALE' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'LUNCA OZUNULUI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MAGHERUS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'SANTIONLUNCA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'POIAN' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BELANI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'RECI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ANINOASA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'BITA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'SACIOVA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'SANZIENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'CASINU MIC' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'PETRICENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'VALEA SEACA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'SITA BUZAULUI' l, 'Covasna' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'CRASNA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'MERISOR' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ZABRATAU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'TURIA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ALUNGENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'VALEA CRISULUI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'CALNIC' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'VALCELE' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ARACI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ARIUSD' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'HETEA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'VARGHIS' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ZAGON' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'PAPAUTI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'ZABALA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'PETENI' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'SURCEA' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'TAMASFALAU' l, 'Covasna' j FROM rdb$database
UNION ALL SELECT 'TARGOVISTE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PRISEACA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MORENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FIENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BEREVOESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GAESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PUCIOASA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BELA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DIACONESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GLODENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MALURILE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MICULESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PUCIOASA-SAT' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RACARI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BALANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COLACU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GHERGANI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GHIMPATI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MAVRODIN' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SABIESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'STANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'TITU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FUSEA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'HAGIOAICA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MERENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PLOPU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SALCUTA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ANINOASA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SATENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VIFORATA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BALENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BALENI-ROMANI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BALENI-SARBI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BARBULETU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CETATUIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GURA BARBULETULUI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BEZDEAD' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COSTISATA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'TUNARI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA MORII' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BILCIURESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SUSENI-SOCETU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BRANISTEA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DAMBOVICIOARA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SAVESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BRANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PRIBOIU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BREZOAELE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BREZOAIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BUCIUMENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DEALU MARE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA LEURZII' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BUCSANI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'HABENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RACOVITA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RATOAIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BUTIMANU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BARBUCEANU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'LUCIANCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CANDESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CANDESTI-VALE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ANINOSANI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CANDESTI-DEAL' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DRAGODANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CIOCANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRETU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DECINDEA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'URZICEANCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VIZURESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COBIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GHERGHITESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BLIDARI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CAPSUNA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COBIUTA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRACIUNESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FRASIN-DEAL' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FRASIN-VALE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MISLEA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COJASCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'IAZU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COMISANI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'LAZURI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CONTESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BALTENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BOTENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRANGASI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GAMANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'HELESTEU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CORBII MARI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BARACENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GROZAVESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MOARA DIN GROAPA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PODU CORBENCII' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VADU STANCHII' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CORNATELU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ALUNISU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BOLOVANI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CORNI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CORNESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BUJOREANCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CATUNU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRISTEASCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRIVATU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FRASINU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'HODARASTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'IBRIANU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'POSTARNACU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COSTESTII DIN VALE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MARUNTISU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'TOMSANI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRANGURILE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BADULESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRANGURILE DE JOS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRANGURILE DE SUS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PATROAIA-DEAL' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PATROAIA-VALE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'POTLOGENI-VALE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RATESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VOIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CREVEDIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COCANI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DARZA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SAMURCASI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DARMANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MARGINENII DE SUS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DOBRA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MARCESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DOICESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DRAGODANA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BOBOCI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BURDUCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CUPARU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PICIOR DE MUNTE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'STRAOSTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DRAGOMIRESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DECINDENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GEANGOESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MOGOSESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RANCACIOV' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FINTA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FINTA MARE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BECHINESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FINTA VECHE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GHEBOAIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GUSOIU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'LACULETE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'LIVEZILE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MALU MIERII' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SCHELA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GURA FOII' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BUMBUIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CATANELE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FAGETU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GURA OCNITEI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ADANCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'OCHIURI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SACUENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GURA SUTII' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SPERIETENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'HULUBESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BUTOIU DE JOS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BUTOIU DE SUS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA DADEI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'I. L. CARAGIALE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GHIRDOVENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MIJA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'IEDERA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'IEDERA DE JOS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COLIBASI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRICOVU DULCE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'IEDERA DE SUS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'LUCIENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'OLTENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'LUDESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MILOSARI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'POTOCELU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SCHEIU DE JOS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SCHEIU DE SUS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'TELESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'LUNGULETU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'OREASCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SERDANU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MALU CU FLORI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CAPU COASTEI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COPACENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MICLOSANII MARI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MICLOSANII MICI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DRAGAESTI PAMANTENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DRAGAESTI UNGURENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MATASARU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'TETCOIU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRETULESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ODAIA TURCULUI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'POROINICA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PUTU CU SALCIE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SALCIOARA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MOGOSANI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CHIRCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COJOCARU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MERII' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ZAVOIU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MOROENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DOBRESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GLOD' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MUSCEL' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PUCHENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MORTENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'NEAJLOVU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MOTAIENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CUCUTENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'NICULESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CIOCANARI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MOVILA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'NUCET' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CAZACI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ILFOVENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'OCNITA' l, 'Dambovita' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'ODOBESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BRANCOVEANU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CROVU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MIULESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ZIDURILE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PERSINARI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COADA IZVORULUI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GHERGHESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GRECI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'IONESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'POTLOGENI-DEAL' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PUNTEA DE GRECI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PIETRARI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ALUNIS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DUPA DEAL' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SIPOT' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PIETROSITA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DEALU FRUMOS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'POIENITA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'POTLOGI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PITARU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PODU CRISTINII' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VLASCENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PRODULESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COSTESTII DIN DEAL' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BRADATEL' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MEISOARE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA LARGA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VARFURENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RACIU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SUTA SEACA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RASCAETI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VULTUREANCA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RAZVAD' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GORGOTA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA VOIEVOZILOR' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RAU ALB' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RAU ALB DE JOS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RAU ALB DE SUS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RUNCU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BADENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BREBU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FERESTRE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PIATRA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CUZA VODA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GHINESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MIRCEA VODA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MOARA NOUA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'PODU RIZII' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA MOARA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SELARU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FIERBINTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GLOGOVEANU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SOTANGA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'TEIS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'TARTASESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BALDANA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GULIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'TATARANI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CAPRIORU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GHEBOIENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ULIESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CROITORI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'HANU LUI PALA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'JUGURENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MANASTIOARA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'RAGU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'STAVROPOLIA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ULMI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COLANU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DIMOIU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MATRACA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'NISIPURILE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'UDRESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA-CRICOV' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BACESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'IZVORU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MOSIA MICA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SERBANEASA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'STUBEIE TISA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI DAN' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA GORGOTA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA OGREA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'FETENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GARLENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SARU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'STRATONESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALEA CASELOR' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VACARESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BRATESTII DE JOS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'BUNGETU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VALENI-DAMBOVITA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MESTEACAN' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VARFURI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CARLANESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'COJOIU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MERISORU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'STATESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SUVITA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ULMETU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VISINA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VISINESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'DOSPINESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SULTANU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'URSEIU' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VLADENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VOINESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GEMENEA BRATULESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MANGA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'MANJINA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'ONCESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'SUDULENI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VULCANA-BAI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'NICOLAESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VULCANA DE SUS' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'VULCANA-PANDELE' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'GURA VULCANEI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'LACULETE-GARA' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'TOCULESTI' l, 'Dambovita' j FROM rdb$database
UNION ALL SELECT 'CRAIOVA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CERNELE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CERNELELE DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FACAI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'IZVORUL RECE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MOFLENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'POPOVENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ROVINE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SIMNICU DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BAILESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BALASAN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CALAFAT' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BASARABI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CIUPERCENII VECHI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GOLENTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BECHET' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DABULENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CHIASU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FILIASI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ALMAJEL' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BALTA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BRANISTE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FRATOSTITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RACARII DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'USCACI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SEGARCEA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'AFUMATI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BOURENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'COVEI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ALMAJ' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BOGEA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MOSNENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SITOAIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'AMARASTII DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'OCOLNA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PRAPOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'AMARASTII DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ZVORSCA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'APELE VII' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ARGETOAIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BARANU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BERBESU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'IORDACHESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LEORDOASA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MALUMNIC' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'NOVAC' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PIRIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'POIANA FANTANII' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SALCIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TEASCU DIN DEAL' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BARCA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BISTRET' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BISTRETU NOU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BRANDUSA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PLOSCA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BOTOSESTI-PAIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BRABOVA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CARAIMAN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MOSNA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RACHITA DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'URDINITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VOITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BRALOSTITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CIOCANELE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RACOVITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SCHITU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SFARCEA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VALEA FANTANILOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BRATOVOESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BADOSI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GEOROCU MARE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PRUNET' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BRADESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BRADESTII BATRANI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'METEU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PISCANI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RACARI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TATOMIRESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BREASTA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'COTU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CROVNA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FAGET' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'OBEDIN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ROSIENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGULUI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BUCOVAT' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CARLIGEI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ITALIENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LEAMNA DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LEAMNA DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PALILULA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SARBATOAREA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BULZESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PREJOI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FRATILA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GURA RACULUI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'INFRATIREA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PISCU LUNG' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'POIENILE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SALISTE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SECULESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'STOICESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CALOPAR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BAZDANA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BELCINU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PANAGHIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SALCUTA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CARAULA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CARPEN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CLEANOV' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GEBLESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CASTRANOVA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PUTURI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CATANE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CATANELE NOI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CALARASI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SARATA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CARCEA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CARNA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CELARU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GHIZDAVESTI' l, 'Dolj' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'MAROTINU DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MAROTINU DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SORENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CERAT' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MALAICA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CERNATESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CORNITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RASNICU BATRAN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RASNICU OGHIAN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TIU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CETATE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MORENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CIOROIASI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CETATUIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CIOROIU NOU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CIUPERCENII NOI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SMARDAN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'COSOVENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'COTOFENII DIN DOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MIHAITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'POTMELTU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'COTOFENII DIN FATA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BEHARCA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DANETI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BRABETI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LOCUSTENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DESA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DIOSTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CIOCANESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RADOMIR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DOBRESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CACIULATESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GEOROCEL' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MURTA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TOCENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DOBROTESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'NISIPURI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DRAGOTESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BENESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BOBEANU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BUZDUC' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'POPANZALESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DRANIC' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BOOVENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FOISOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PADEA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FARCAS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'AMARASTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GOLUMBELU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GOLUMBU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PLOPU-AMARASTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GALICEA MARE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GALICIUICA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GANGIOVA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'COMOSTENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GHERCESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GARLESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LUNCSORU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'UNGURENII MICI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GHIDICI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GHINDENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GIGHERA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'NEDEIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ZAVAL' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GIUBEGA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GIURGITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CURMATURA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FILARET' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GOGOSU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GOGOSITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'STEFANEL' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GOICEA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GOIESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ADANCATA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FANTANI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GRUITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MALAESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MOGOSESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MUERENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PIORESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'POMETESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'POPEASA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TANDARA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VLADIMIR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ZLATARI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GRECESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BARBOI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BUSU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BUSULETU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GRADISTEA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GROPANELE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ISALNITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'IZVOARE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CORLATE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DOMNU TUDOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'INTORSURA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LEU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ZANOAGA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LIPOVU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LIPOVU DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MAGLAVIT' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'HUNIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MALU MARE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PREAJBA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MACESU DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SAPATA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MACESU DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MARSANI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MELINESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BODAIESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BODAIESTII DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GODENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MUIERUSU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'NEGOIESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ODOLENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'OHABA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PLOSTINA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SPINENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VALEA MUIERII DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MISCHII' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CALINESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GOGOSESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MLECANESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MOTOCI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'URECHESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MOTATEI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DOBRIDOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MOTATEI-GARA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MURGASI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BALOTA DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BALOTA DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BUSTENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GAIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PICATURILE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RUPTURILE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VELESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'NEGOI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ORODEL' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CALUGAREI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CORNU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TEIU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'OSTROVENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LISTEAVA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PERISOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MARACINELE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PIELESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CAMPENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LANGA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PISCU VECHI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PISCULET' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PLENITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CASTRELE TRAIANE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PLESOI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CARSTOVANI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FRASIN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MILOVAN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PODARI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BALTA VERDE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LIVEZI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'POIANA MARE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TUNARII NOI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TUNARII VECHI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PREDESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BUCICANI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PREDESTII MICI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RADOVAN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TARNAVA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RAST' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ROBANESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ROBANESTII DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BOJOIU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GOLFIN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LACRITA MARE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LACRITA MICA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ROBANESTII DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ROJISTE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TAMBURESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SADOVA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PISCU SADOVEI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MARZA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PLOPSOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TENCANAU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SCAESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI PATRU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SEACA DE CAMP' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PISCU NOU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SEACA DE PADURE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'RACHITA DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VELENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SECU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'COMANICEA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SMADOVICIOARA DE SECU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SUMANDRA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SILISTEA CRUCII' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SOPOT' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BASCOV' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BELOT' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CERNAT' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PERENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PIETROAIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SARSCA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SIMNICU DE SUS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CORNETU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DUDOVICESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DUTULESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'IZVOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'JIENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LESILE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MILESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TALPAS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'MOFLESTI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'NISTOI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PUTINEI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SOCENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TEASC' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SECUI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TERPEZITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CACIULATU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CARUIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'FLORAN' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'LAZU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TESLUI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'COSERENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PREAJBA DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'PREAJBA DE PADURE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TARTAL' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'URIENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VIISOARA-MOSNENI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'TUGLUI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'JIUL' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'UNIREA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'URZICUTA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'URZICA MARE' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VALEA STANCIULUI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'HOREZU-POENARI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VARTOP' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VARVORU DE JOS' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BUJOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CIUTURA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'CRIVA' l, 'Dolj' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'DOBROMIRA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DRAGOAIA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GABRU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VARVOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VELA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'BUCOVICIOR' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'DESNATUI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GUBAUCEA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SEGLET' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'SUHARU' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'STIUBEI' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VERBITA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'VERBICIOARA' l, 'Dolj' j FROM rdb$database
UNION ALL SELECT 'GALATI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TECUCI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BERESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TARGU BUJOR' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'MOSCU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'UMBRARESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BARCEA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PODOLENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BALABANESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BURSUCANI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'LUNGESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'ZIMBRU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BALASESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CIURESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CIURESTII NOI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PUPEZENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BALENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BANEASA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'ROSCANI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BERESTI-MERIA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'ALDESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BALINTESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'ONCIU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PLESA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PRODANESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PURICANI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SASENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SLIVNA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SIPOTE' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BRANISTEA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'LOZOVA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'VASILE ALECSANDRI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BRAHASESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CORCIOVENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'COSITENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TOFLEA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BUCIUMENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'HANTESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TECUCELU SEC' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'VIZURESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CAVADINESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'COMANESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GANESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'VADENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CERTESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CARLOMANESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'COTOROAIA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CORNI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'MACISENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'URLESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'COROD' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BLANZI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BRATULESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CARAPCESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'COSMESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BALTARETI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'COSMESTII-VALE' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FURCENII NOI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FURCENII VECHI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'COSTACHE NEGRI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CUCA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CUDALBI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CUZA VODA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'DRAGANESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'MALU ALB' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'DRAGUSENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'ADAM' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CAUIESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FUNDEANU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GHINGHESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'NICOPOLE' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'STIETESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FARTANESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'VIILE' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FOLTESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'STOICANI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FRUMUSITA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'IJDILENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TAMAOANI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FUNDENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FUNDENII NOI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'HANU CONACHI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'LUNGOCI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GHIDIGENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GARA GHIDIGENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GARBOVAT' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GEFU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GURA GARBOVATULUI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA CORNI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TALPIGI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TAPLAU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GOHOR' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GARA BERHECI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'IREASCA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'NARTESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'POSTA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GRIVITA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CALMATUI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'INDEPENDENTA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'IVESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BUCESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'JORASTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'ZARNESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'LIESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'MATCA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'MASTACANI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CHIRAFTEI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'MOVILENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'MUNTENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FRUNZEASCA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TIGANESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'NAMOLOASA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CRANGENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'NAMOLOASA-SAT' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'NEGRILESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA BLANEASA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'NICORESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'COASTA LUPEI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'DOBRINESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FANTANI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GROZAVESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'IONASESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'MALURENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PISCU CORBULUI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'OANCEA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA OANCEA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PECHEA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'LUPELE' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PISCU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'VAMES' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'VISINA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PRIPONESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CIORASTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'HUSTIU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PRIPONESTII DE JOS' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'RADESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CRUCEANU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'REDIU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'PLEVNA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SCANTEIESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SCHELA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'NEGREA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA CONACHI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SMARDAN' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CISMELE' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'MIHAIL KOGALNICEANU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SMULTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SUCEVENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'ROGOJENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SUHURLUI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SENDRENI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SERBESTII VECHI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TUDOR VLADIMIRESCU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TULUCESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SIVITA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TATARCA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TEPU' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TEPU DE SUS' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CONDREA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SALCIA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'TORCESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'UMBRARESTI-DEAL' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'VALEA MARULUI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'MANDRESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'COSTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'ODAIA MANOLACHE' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'VARLEZI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'CRAIESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'VLADESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'BRANESTI' l, 'Galati' j FROM rdb$database
UNION ALL SELECT 'GIURGIU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BOLINTIN-VALE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CRIVINA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MALU SPART' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'SUSENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MIHAILESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'DRAGANESCU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'NOVACI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ADUNATII-COPACENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'DARASTI-VLASCA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MOGOSESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VARLAAM' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BANEASA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'FRASINU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PIETRELE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'SFANTU GHEORGHE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BOLINTIN-DEAL' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MIHAI VODA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BUCSANI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ANGHELESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GOLEASCA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'OBEDENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PODISOR' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'UIESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VADU LAT' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BULBUCATA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'COTENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'FACAU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'TEISORI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BUTURUGENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PODU ILFOVATULUI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'POSTA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BRANISTARI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CRUCEA DE PIATRA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'HULUBESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'UZUNU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CLEJANI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'NEAJLOVU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PODU DOAMNEI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'STEREA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'COLIBASI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CAMPURELU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'COMANA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BUDENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'FALASTOACA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GRADISTEA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VLAD TEPES' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'COSOBA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CREVEDIA MARE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CREVEDIA MICA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'DEALU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GAISEANCA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PRIBOIU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'DAIA' l, 'Giurgiu' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'PLOPSORU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'FLORESTI-STOENESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'STOENESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PALANCA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'FRATESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CETATEA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'REMUS' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GAISENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CARPENISU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CASCIOARELE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PODU POPA NAE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GAUJANI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CETATUIA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PIETRISU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GHIMPATI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'COPACIU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'NAIPU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VALEA PLOPILOR' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GOGOSARI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'DRAGHICEANU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'IZVORU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'RALESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GOSTINARI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MIRONESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GOSTINU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GRADINARI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'TANTAVA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ZORILE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GREACA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PUTU GRECI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ZBOIU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'HERASTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MILOSESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'HOTARELE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'IEPURESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BANESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CHIRCULESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GORNENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'STALPU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VALTER MARACINEANU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ISVOARELE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'TEIUSU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CHIRIACU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'DIMITRIE CANTEMIR' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PETRU RARES' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'RADU VODA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VALEA BUJORULUI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'JOITA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BACU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'LETCA NOUA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'LETCA VECHE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MILCOVATU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MALU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MARSA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MIHAI BRAVU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'OGREZENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'HOBAIA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'OINACU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BRANISTEA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'COMASCA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PRUNDU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PUIENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'PUTINEIU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'HODIVOAIA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VIERU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'RASUCENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CARAPANCEA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CUCURUZU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ROATA DE JOS' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CARTOJANI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ROATA MICA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'SADINA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'SABARENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'SCHITU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BILA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CAMINEASCA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VLASIN' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'SINGURENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CRANGURI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'STANESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'BALANU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GHIZDARU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ONCESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'IANCULESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MIRAU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'TOPORU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'TOMULESTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ULMI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'DRAGANEASCA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'GHIONEA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ICOANA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'MOSTENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'POENARI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'TRESTIENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VALEA DRAGULUI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VARASTI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'DOBRENI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VANATORII MICI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CORBEANCA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'CUPELE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'POIANA LUI STANGA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VANATORII MARI' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'ZADARICIU' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'VEDEA' l, 'Giurgiu' j FROM rdb$database
UNION ALL SELECT 'TARGU JIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BARSESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DRAGOENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'IEZURENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POLATA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PREAJBA MARE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'URSATI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MOTRU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DEALU POMILOR' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'HORASTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'INSURATEI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LEURDA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LUPOITA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PLOSTINA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RAPA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ROSIUTA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BUMBESTI-JIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CURTISOARA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LAZARESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PLESA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TETILA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'NOVACI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BERCESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'HIRISESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POCIOVALISTEA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SITESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ROVINARI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VART' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TARGU CARBUNESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BLAHNITA DE JOS' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CARBUNESTI-SAT' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COJANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CRETESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CURTEANA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'FLORESTENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MACESU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POJOGENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ROGOJENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STEFANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TISMANA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CELEI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COSTENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GORNOVITA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ISVARNA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POCRUIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RACOTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SOHODOL' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TOPESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALCELE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VANATA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TURCENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GARBOVU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'JILTU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MURGESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STRAMBA-JIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA VIEI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TICLENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ALBENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BARZEIU DE GILORT' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOLBOCESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DOSENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MIROSLOVENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PRUNESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ALIMPESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CIUPERCENII DE OLTET' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CORSORU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'NISTORESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SARBESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ANINOASA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOBAIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GROSEREA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STERPOAIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ARCANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CAMPOFENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SANATESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STROIESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BAIA DE FIER' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CERNADIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BALANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VOITESTII DIN VALE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BLIDARI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CANEPESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GLODENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'OHABA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VOITESTII DIN DEAL' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BALESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CEAURU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CORNESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GAVANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RASOVA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STOLOJANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TALPASESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TAMASESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VOINIGESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BARBATESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MUSCULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SOCU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BALTENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COCORENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MOI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PESTEANA JIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VLADULENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BENGESTI-CIOCADIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BENGESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BALCESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BIRCII' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CIOCADIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BERLESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BARZEIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GALCESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LIHULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PARAU VIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SCRADA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SCURTU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOLBOSI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BALACESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOLBOASA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'IGIROSU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MICLOSU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'OHABA-JIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BORASCU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BANIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CALAPARU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GURA-MENTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MENTII DIN DOS' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MILUTA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SCORUSU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BRANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BADESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BREBENEI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CAPU DEALULUI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GILORTU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PARAU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BUMBESTI-PITIC' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CARLIGEI' l, 'Gorj' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'POIENARI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BUSTUCHIN' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CIONTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MOTORGI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'NAMETE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POIANA-SECIURI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POIENITA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POJARU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA POJARULUI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CAPRENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ALUNIS' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BRATESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BULBUCENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CETATEA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CORNETU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DEALU SPIREI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CATUNELE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DEALU VIILOR' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LUPOAIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STEIC' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA MANASTIRII' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA PERILOR' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CALNIC' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CALNICU DE SUS' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DIDILESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GALESOAIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'HODOREASCA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PIEPTANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PINOASA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STEJEREI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALCEAUA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CIUPERCENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOBOIESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PESTEANA-VULCAN' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PRIPORU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STRAMBA VULCAN' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VARTOPU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ZORZILA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CRASNA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ANINISU DIN DEAL' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ANINISU DIN VALE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BUZESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CARPINIS' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CRASNA DIN DEAL' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DRAGOIESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RADOSI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CRUSET' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOJINU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MARINESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MAIAG' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MIEREA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MIERICEAUA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SLAMNESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SLAVUTA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'URDA DE JOS' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALUTA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DANCIULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BIBULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'HALANGESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'OBARSIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PETRACHEI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RADINESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ZAICOIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BARZA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOTOROGI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BRATUIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BUCUREASA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MERFULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SASA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TROCANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TARCULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VACAREA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DRAGOTESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COROBAI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TRESTIOARA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DRAGUTESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CARBESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DAMBOVA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'IASI-GORJ' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TALVESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'URECHESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'FARCASESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'FARCASESTI-MOSNENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PESTEANA DE JOS' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ROGOJEL' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ROSIA-JIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TIMISENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA CU APA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GLOGOVA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'IORMANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CAMUIESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CLESNESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'OLTEANU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GODINESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ARJOCI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CALCESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CHILIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PARAU DE PRIPOR' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PARAU DE VALE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RATEZ' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'HUREZANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BUSUIOCI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PEGENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PLOPU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TOTEA DE HUREZANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'IONESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GURA SUSITEI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ILIESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PICU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'JUPANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PARAU BOIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VIDIN' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VIERSANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LELESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'FRATESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RASOVITA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LICURICI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'FRUMUSEI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'NEGRENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TOTEA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LOGRESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TARGU LOGRESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COLTESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'FRUNZA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LOGRESTI-MOSTENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MARU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SEACA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MATASARI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BRADET' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BRADETEL' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CROICI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RUNCUREL' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MUSETESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ARSENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BARCACIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GAMANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GRUI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STANCESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STANCESTI-LARGA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'NEGOMIR' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ARTANU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOHOREL' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CONDEIESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'NUCETU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ORZU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PALTINU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RACI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA RACILOR' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PADES' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'APA NEAGRA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CERNA-SAT' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CLOSANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MOTRU SEC' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ORZESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VAIENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PESTISANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOROSTENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BRADICENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'FRANCESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GURENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'HOBITA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SEUCA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PLOPSORU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BROSTENII DE SUS' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CEPLEA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CURSARU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'OLARI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PISCURI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SARDANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POLOVRAGI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RACOVITA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PRIGORIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BUCSANA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BURLANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CALUGAREASA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DOBRANA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'NEGOIESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ZORLESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ROSIA DE AMARADIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BECHENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DEALU VIEI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RUGET' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SECIURILE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SITOAIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RUNCU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BALTA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BALTISOARA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DOBRITA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RACHITI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SUSENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SAMARINESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BAZAVANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOCA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DUCULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LARGA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TIRIOI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA BISERICII' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA MICA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA POIENII' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SACELU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BLAHNITA DE SUS' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'HAIESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'JERISTEA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MAGHERESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SAULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BIBESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DOLCESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PURCARU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SCHELA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SAMBOTIN' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ARSURI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'GORNACEL' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PAJISTELE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SCOARTA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BOBU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BUDIENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CAMPU MARE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CERATU DE COPACIOASA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COLIBASI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COPACIOASA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LAZURI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'LINTEA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MOGOSANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PISTESTII DIN DEAL' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SLIVILESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COJMANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MICULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STRAMTU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SURA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SIACU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STIUCANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TEHOMIR' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ALEXENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BALANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CALESTI' l, 'Gorj' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'CURPEN' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MAZAROI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'OBREJA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PARVULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VAIDEI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALARI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STEJARI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BALOSANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BACESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'DEALU LEULUI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PISCOIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POPESTI-STEJARI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'STOINA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CIORARI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MIELUSEI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'PAISANI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TOIAGA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ULMET' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'URDA DE SUS' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TELESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'BUDUHALA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SOMANESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TURBUREA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COCOROVA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SPAHII' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'SIPOTU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TURCINESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CARTIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'HOREZU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'RUGI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'TANTARENI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ARPADIA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CHICIORA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'URDARI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'HOTAROASA' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VAGIULESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'CARCIU' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'COVRIGI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MURGILESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA MOTRULUI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VLADIMIR' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'ANDREESTI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'FRASIN' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'VALEA DESULUI' l, 'Gorj' j FROM rdb$database
UNION ALL SELECT 'MIERCUREA CIUC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CIBA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'HARGHITA-BAI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'JIGODIN-BAI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'GHEORGHENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'COVACIPETER' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LACU ROSU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VARGATAC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VISAFOLIO' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TOPLITA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CALIMANEL' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LUNCANI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MAGHERUS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MOGLANESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SECU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VAGANI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ZENCANI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ODORHEIU SECUIESC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BAILE TUSNAD' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CARPITUS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BALAN' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BORSEC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CRISTURU SECUIESC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BETESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FILIAS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VLAHITA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BAILE HOMOROD' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MINELE LUETA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ATID' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CRISENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CUSMED' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'INLACENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SICLOD' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'AVRAMESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ANDREENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CECHESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FIRTANUS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'GOAGIU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LAZ-FIRTANUS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LAZ-SOIMUS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MEDISORU MIC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BILBOR' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'RACHITIS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BRADESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TARNOVITA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CAPALNITA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CARTA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'INEU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CICEU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CIARACIO' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CIUCSANGEORGIU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ARMASENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ARMASENII NOI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BANCU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CIOBANIS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'COTORMANI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'EGHERSEC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'GHIURCHE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'POTIOND' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CIUMANI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CORBU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CAPU CORBULUI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CORUND' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ATIA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CALONDA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FANTANA BRAZILOR' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI PAVEL' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'COZMENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LAZARESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DANESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DARJIU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MUJNA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DEALU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FANCEL' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SANCRAI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TAMASU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TIBOD' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ULCANI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA ROTUNDA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DITRAU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'JOLOTCA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TENGHELER' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FELICENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ALEXANDRITA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ARVATENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CIRESENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FORTENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'HOGHIA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'OTENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'POLONITA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TAURENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TELEAC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FRUMOASA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BARZAVA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FAGETEL' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'NICOLESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'GALAUTAS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DEALU ARMANULUI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'GALAUTAS-PARAU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'NUTENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PLOPIS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PRELUCA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TOLESENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ZAPODEA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'JOSENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BORZONT' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BUCIN' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LAZAREA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'GHIDUT' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LELICENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FITOD' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'HOSASAU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MISENTEA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LUETA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BAILE CHIRUI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LUNCA DE JOS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BARATCOS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'POIANA FAGULUI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PUNTEA LUPULUI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA INTUNECOASA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA BOROS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA CAPELEI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI ANTALOC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA RECE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LUNCA DE SUS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'COMIAT' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'IZVORUL TROTUSULUI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PALTINIS-CIUC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA GARBEA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA UGRA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LUPENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BISERICANI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BULGARENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FIRTUSU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MORARENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PALTINIS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PAULENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SATU MIC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SANCEL' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MADARAS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MARTINIS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ALDEA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BADENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CHINUSU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'COMANESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'GHIPES' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LOCODENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ORASENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PETRENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'RARES' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SANPAUL' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MERESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MIHAILENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LIVEZI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'NADEJDEA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VACARESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MUGENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ALUNIS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BETA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DEJUTIU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DOBENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LUTITA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MATISENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TAIETURA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'OCLAND' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CRACIUNEL' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PAULENI-CIUC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DELNITA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SOIMENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PLAIESII DE JOS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CASINU NOU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'IACOBENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'IMPER' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PLAIESII DE SUS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PORUMBENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PORUMBENII MARI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PORUMBENII MICI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PRAID' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BECAS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'OCNA DE JOS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'OCNA DE SUS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SASVERES' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'RACU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'GARCIU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'REMETEA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MARTONCA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SINEU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SATU MARE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SACEL' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SOIMUSU MARE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SOIMUSU MIC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'UILAC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VIDACUT' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SARMAS' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FUNDOAIA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'HODOSA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PLATONESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'RUNC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SANCRAIENI' l, 'Harghita' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'SANDOMINIC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SANMARTIN' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CIUCANI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA UZULUI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SANSIMION' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CETATUIA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SANTIMBRU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SANTIMBRU-BAI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SECUIENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BODOGAIA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ELISENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SICULENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SUBCETATE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CALNACI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DUDA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'FILPEA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SUSENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CHILENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'LIBAN' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SENETEA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VALEA STRAMBA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SIMONESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'BENTID' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CADACIU MARE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CADACIU MIC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CEHETEL' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CHEDIA MARE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'CHEDIA MICA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'COBATESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'MEDISORU MARE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'NICOLENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'RUGANESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TARCESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TURDENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TOMESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TULGHES' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'HAGOTA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PINTIC' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TUSNAD' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'TUSNADU NOU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VRABIA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ULIES' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DAIA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'IASU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'IGHIU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'OBRANESTI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'PETECU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VASILENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VARSAG' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'VOSLABENI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'IZVORU MURESULUI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'ZETEA' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DESAG' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'IZVOARE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'POIANA TARNAVEI' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SUB CETATE' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'SICASAU' l, 'Harghita' j FROM rdb$database
UNION ALL SELECT 'DEVA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ARCHIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BARCEA MICA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CRISTUR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SANTUHALM' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LUPENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VULCAN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DEALU BABII' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'JIU-PAROSENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BRAD' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MESTEACAN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'POTINGANI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RUDA-BRAD' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TARATEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA BRADULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HUNEDOARA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GROS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HASDAT' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PESTISU MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RACASTIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ORASTIE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PETROSANI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DALJA MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DALJA MICA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PESTERA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SLATINIOARA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ANINOASA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ISCRONI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CALAN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BATIZ' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CALANU MIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GRID' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'NADASTIA DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'NADASTIA DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OHABA STREIULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SANCRAI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SANTAMARIA DE PIATRA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STREI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STREI-SACEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STREISANGEORGIU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA SANGEORGIULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GEOAGIU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'AUREL VLAICU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BACAIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOZES' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CIGMAU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GELMAR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GEOAGIU-BAI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HOMOROD' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MERMEZEU-VALENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RENGHET' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HATEG' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'NALATVAD' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SILVASU DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SILVASU DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PETRILA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CIMPA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'JIET' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RASCOALA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TIRICI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SIMERIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BARCEA MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CARPINIS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SANTANDREI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SIMERIA VECHE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SAULESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'UROI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'URICANI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CAMPU LUI NEAG' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA DE BRAZI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BAIA DE CRIS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BALDOVIN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CARACI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CARASTAU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RISCA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RISCULITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TEBEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BALSA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ALMASU MIC DE MUNTE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ARDEU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BUNESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GALBINA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MADA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OPRISESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'POIENITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ROSIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STAUINI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TECHEREU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALISOARA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VOIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BARU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LIVADIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PETROS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA LUPULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BACIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PETRENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TAMPA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TOTIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BAITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BARBURA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CAINELU DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CRACIUNESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FIZES' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HARTAGANI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ORMINDEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SALISTE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TRESTIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BANITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CRIVADIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MERISOR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BATRANA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FATA ROSIE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PIATRA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RACHITAUA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BERIU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CASTAU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CUCUIS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MAGURENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ORASTIOARA DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'POIENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SERECA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SIBISEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BLAJENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BLAJENI-VULCAN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CRIS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DRAGU-BRAD' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GROSURI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PLAI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RET' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SALATRUC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOSOROD' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ALUN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOBAIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CHITID' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CIOCLOVINA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LUNCANI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PRIHODISTE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TARSA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'URSICI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BRANISCA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BARASTII ILIEI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOZ' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CABESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FURCSOARA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GIALACUTA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ROVINA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TARNAVA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TARNAVITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BRETEA ROMANA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BATALAR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BERCU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BRETEA STREIULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'COVRAGIU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GANTAGA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MACEU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OCOLISU MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PLOPI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RUSI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALCELE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALCELELE BUNE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALCELUTA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BUCES' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BUCES-VULCAN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DUPAPIATRA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GROHOTELE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MIHAILENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STANIJA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TARNITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BUCURESCI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CURECHIU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SESURI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BULZESTII DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BULZESTII DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GIURGESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GROHOT' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PAULESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RUSESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STANCULESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TICERA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TOMNATEC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BUNILA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CERNISOARA FLORESE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'POIENITA VOINII' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VADU DOBRII' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BURJUC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BRADATEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GLODGHILESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Hunedoara' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'TATARASTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TISA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CARJITI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ALMASU SEC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CHERGHES' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'COZIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CERBAL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ARANIES' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FEREGI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MERISORU DE MUNTE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'POIANA RACHITELII' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'POIENITA TOMII' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SOCET' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ULM' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CERTEJU DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOCSA MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOCSA MICA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HONDOL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MAGURA-TOPLITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'NOJAG' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SACARAMB' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TOPLITA MURESULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VARMAGA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CRISCIOR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BARZA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA ARSULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ZDRAPTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DENSUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CRIVA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HATAGEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PESTEANA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PESTENITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STEI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DOBRA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ABUCEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BUJORU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FAGETEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LAPUSNIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MIHAIESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PANC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PANC-SALISTE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RADULESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ROSCANI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STANCESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STANCESTI-OHABA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STRETEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GENERAL BERTHELOT' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CRAGUIS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FARCADIN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LIVEZI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TUSTEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GHELARI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GOVAJDIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PLOP' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RUDA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GURASADA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOIU DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOIU DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CARMAZANESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CAMPURI DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CAMPURI-SURDUC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DANULESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GOTHATEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RUNCSOR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ULIES' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VICA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HARAU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BANPOTOC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BARSAU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CHIMINDIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ILIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BACEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BRAZNIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BRETEA MURESANA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CUIES' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SACAMAS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LAPUGIU DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BASTEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'COSESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FINTOAG' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GRIND' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HOLDEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LAPUGIU DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LASAU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OHABA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TEIU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LELESE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CERISOR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RUNCU MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SOHODOL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LUNCA CERNII DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CIUMITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FANTANA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GURA BORDULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LUNCA CERNII DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MERIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'NEGOIU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA BABII' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LUNCOIU DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DUDESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LUNCOIU DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PODELE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STEJAREL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MARTINESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DANCU MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DANCU MIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'JELEDINTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TAMASASA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TURMAS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ORASTIOARA DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BUCIUM' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'COSTESTI-DEAL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GRADISTEA DE MUNTE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LUDESTII DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LUDESTII DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OCOLISU MIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PESTISU MIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ALMASU MIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CIULPAZ' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CUTIN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'JOSANI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MANERAU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'NANDRU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA NANDRULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BAIESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FEDERI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FIZESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GALATI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HOBITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OHABA-PONOR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PONOR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RAU BARBAT' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RUSOR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SEREL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'URIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RAPOLTU MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOBALNA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOIU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FOLT' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RAPOLTEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RACHITOVA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CIULA MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CIULA MICA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GOTESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALIOARA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RAU DE MORI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BRAZI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CLOPOTIVA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OHABA-SIBISEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OSTROV' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OSTROVEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OSTROVU MIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SUSENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'UNCIUC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA DALJII' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RIBITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CRISAN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RIBICIOARA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'UIBARESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ROMOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CIUNGU MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PISCHINTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ROMOSEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VAIDEI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SARMIZEGETUSA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BREAZOVA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HOBITA-GRADISTE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PAUCINESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ZEICANI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SALASU DE SUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'COROIESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MALAIESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'NUCSOARA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OHABA DE SUB PIATRA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PAROS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RAU ALB' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RAU MIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SALASU DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ZAVOI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SANTAMARIA-ORLEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BALOMIR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BARASTII HATEGULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BUCIUM-ORLEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CIOPEIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SACEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SANPETRU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SUBCETATE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VADU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SOIMUS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BALATA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BEJAN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BEJAN-TARNAVITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOHOLT' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CAINELU DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CHISCADAGA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'FORNADIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PAULIS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SULIGHETE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TELIUCU INFERIOR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CINCIS-CERNA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TELIUCU SUPERIOR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TOMESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DOBROT' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LEAUT' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LIVADA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OBARSA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STEIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TIULESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE DE CRIS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TOPLITA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CURPENII SILVASULUI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DABACA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DEALU MIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GOLES' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HASDAU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MOSORU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALARI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TOTESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CARNESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'COPACI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PACLISA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'REEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TURDAS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PRICAZ' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RAPAS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SPINI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VATA DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BASARABASA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BIRTIN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BROTUNA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CAZANESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CIUNGANI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OCISOR' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'OCIU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'PRAVALENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TATARASTII DE CRIS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TARNAVA DE CRIS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VATA DE SUS' l, 'Hunedoara' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'DEALU MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SALISTIOARA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'STOIENEASA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VETEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BOIA BARZII' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BRETELIN' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CAOI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'HEREPEIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LESNIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MINTIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MUNCELU MARE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MUNCELU MIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'RUNCU MIC' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VORTA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CERTEJU DE JOS' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'COAJA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DUMESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'LUNCSOARA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA POIENII' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VISCA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ZAM' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ALMAS-SALISTE' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'ALMASEL' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'BRASEU' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'CERBIA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'GODINESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'MICANESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'POGANESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'POJOGA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SALCIVA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'TAMASESTI' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'VALEA' l, 'Hunedoara' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BORA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA NOUA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'FETESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BULIGA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'FETESTI-GARA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'VLASCA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'URZICENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'AMARA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'AMARA NOUA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CAZANESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'FIERBINTI-TARG' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'FIERBINTII DE JOS' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'FIERBINTII DE SUS' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GRECII DE JOS' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'TANDAREI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'ADANCATA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'PATRU FRATI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BATALURI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MARSILIENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'ALEXENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'ANDRASESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'ORBOESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'ARMASESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MALU ROSU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'NENISORI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'AXINTELE' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BARBATESCU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'HORIA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BALACIU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'COPUZU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CRASANII DE JOS' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CRASANII DE SUS' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BARBULESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BARCANESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CONDEESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BORANESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SINTESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BORDUSANI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CEGANI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BUCU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BUESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CIOCARLIA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'COTORCA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CIOCHINA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BORDUSELU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'OREZU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'PIERSICA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CIULNITA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'ION GHICA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'IVANESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'COCORA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'COLELIA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'COSAMBESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GIMBASANI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'COSERENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'DRAGOESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CHIROIU-PAMANTENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CHIROIU-SATU NOU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CHIROIU-UNGURENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'VALEA BISERICII' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'DRIDU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'DRIDU-SNAGOV' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'FACAENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'PROGRESU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GARBOVI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GHEORGHE DOJA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GHEORGHE LAZAR' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GIURGENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GRINDU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GRIVITA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SMIRNA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GURA IALOMITEI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'LUCIU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'ION ROATA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'JILAVELE' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SLATIOARELE' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MAIA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MANASIA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MARCULESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MIHAIL KOGALNICEANU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'HAGIENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MILOSESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'NICOLESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'TOVARASIA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MOLDOVENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MOVILA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MOVILITA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BITINA-PAMANTENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BITINA-UNGURENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MUNTENI-BUZAU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'OGRADA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'PERIETI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'FUNDATA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MISLEANU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'PALTINISU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'PLATONESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'LACUSTENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'RADULESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BRAZII' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MOVILEANCA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'RASIMNICEA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'REVIGA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CRUNTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MIRCEA CEL BATRAN' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'ROVINE' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SALCIOARA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'RASI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SARATENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SAVENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'FRATILESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SCANTEIA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'IAZU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SFANTU GHEORGHE' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BUTOIU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MALU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SINESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BOTENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'CATRUNESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'HAGIESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'LILIECI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'LIVEDEA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'STELNICA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MALTEZI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'RETEZATU' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'SUDITI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'VALEA CIORII' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'BUCSA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'DUMITRESTI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'MURGEANCA' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'VALEA MACRISULUI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'GRINDASI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'VLADENI' l, 'Ialomita' j FROM rdb$database
UNION ALL SELECT 'IASI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PASCANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BLAGESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOSTENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GASTESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SODOMENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HARLAU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PARCOVACI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PODU ILOAIEI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BUDAI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COSITENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HOLM' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SCOBALTENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TARGU FRUMOS' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ALEXANDRU I.CUZA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'KOGALNICENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SCHEIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VOLINTIRESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ANDRIESENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BUHAENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DRAGANESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GLAVANESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'IEPURENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SPINENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ARONEANU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DOROBANT' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'REDIU ALDEI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SOROGANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BALS' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOURENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COASTA MAGURII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BALTATI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COTARGACI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FILIASI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MADARJESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PODISU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SARCA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALEA OILOR' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BARNOVA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CERCU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PAUN' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PIETRARIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TODIREL' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VISAN' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BELCESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LITENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MUNTENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TANSA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ULMI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BIVOLARI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BURUIENESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SOLONET' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TABARA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BRAESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BUDA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CRISTESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'REDIU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BUTEA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MICLAUSENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CEPLENITA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BUHALNITA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POIANA MARULUI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ZLODICA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CIOHORANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CIORTESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COROPCENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ROTARIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SERBESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CIUREA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CURATURI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Iasi' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'HLINCEA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LUNCA CETATUII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PICIORU LUPULUI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COARNELE CAPREI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ARAMA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PETROSICA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COMARNA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'OSOI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CURAGAU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'STANCA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GIURGESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COSTULENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COVASNA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COZIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HILITA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COTNARI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BAHLUIU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CARJOAIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CIRESENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FAGAT' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HODORA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HORODISTEA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'IOSUPENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LUPARIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALEA RACULUI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ZBERENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COZMESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PODOLENII DE JOS' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PODOLENII DE SUS' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HOMITA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CUCUTENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BAICENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BARBATESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SACARESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DAGATA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BALUSESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOATCA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BUZDUG' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PISCU RUSULUI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POIENILE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TARNITA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ZECE PRAJINI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FEREDENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LEAHU-NACU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MAXUT' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DOBROVAT' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DOLHESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BRADICESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PIETRIS' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DRAGUSENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FRENCIUGI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DUMESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BANU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CHILISOAIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HOISESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PAUSESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ERBICENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BARLESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SPINOASA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SPRANCEANA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TOTOESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FOCURI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GOLAIESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BRAN' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CILIBIU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COTU LUI IVAN' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GRADINARI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MEDELENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PODU JIJIEI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GORBAN' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GURA BOHOTIN' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PODU HAGIULUI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SCOPOSENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ZBEROAIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GRAJDURI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CARBUNARI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CORCODEL' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POIANA CU CETATE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALEA SATULUI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GROPNITA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BULBUCANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FORASTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MALAESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SAVENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SANGERI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GROZESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COLTU CORNII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SALAGENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HALAUCESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LUNCASI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HARMANESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HARMANESTII VECHI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOLDESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HARMANESTII NOI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HELESTENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HARMANEASA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MOVILENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'OBOROCENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HOLBOCA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DANCU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ORZENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'RUSENII NOI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'RUSENII VECHI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HORLESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOGDANESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ION NECULCE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BUZNEA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DADESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GANESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PRIGORENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'RAZBOIENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'IPATELE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ALEXESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BACU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CUZA VODA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LESPEZI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BURSUC-DEAL' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BURSUC-VALE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HECI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LETCANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOGONOS' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COGEASCA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LUNGANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CRUCEA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GOESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ZMEU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MADARJAC' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOJILA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FRUMUSICA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MIRCESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'IUGANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MIRONEASA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SCHITU HADAMBULUI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'URSITA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MIROSLAVA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BALCIU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BRATULENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CIURBESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CORNESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DANCAS' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GAURENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HORPAZ' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PROSELNICI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'URICANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALEA ADANCA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALEA URSULUI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VOROVESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MIROSLOVESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MITESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SOCI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VERSENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MOGOSESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HADAMBU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MANJESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MOGOSESTI-SIRET' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MUNCELU DE SUS' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TUDOR VLADIMIRESCU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MOSNA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MOTCA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LARGA-JIJIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POTANGENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'OTELENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HANDRESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PLUGARI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOROSOAIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ONESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DOROSCANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HARPASESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'OBRIJENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VAMA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POPRICANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CARLIG' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COTU MORII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MOIMESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'REDIU MITROPOLIEI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TIPILESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VULTURI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PRISACANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MACARESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MORENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PROBOTA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BALTENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PERIENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'RACHITENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'URSARESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'RADUCANENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOHOTIN' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ISAIIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ROSU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BREAZU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TAUTESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'AVANTU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ROSCANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'RADENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'RUGINOASA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VASCANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SCANTEIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BODESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOROSESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CIOCARLESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LUNCA RATES' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TUFESTII DE SUS' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SCHITU DUCA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BLAGA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DUMITRESTII GALATII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POCREACA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POIENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SCOBINTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BADENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FETESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'STICLARIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ZAGAVIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SINESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOCNITA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'STORNESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SIRETEL' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BEREZLOGI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HUMOSU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'STOLNICENI-PRAJESCU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BRATESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'STRUNGA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BRATULESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CRIVESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CUCOVA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FARCASENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FEDELESENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HABASESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CAUESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CIOCA-BOCA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POIANA SCHEII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SIPOTE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CHISCARENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HALCENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'IAZU NOU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'IAZU VECHI' l, 'Iasi' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'MITOC' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SUHULET' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TATARUSI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'IORCANI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'PIETROSU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'UDA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALCICA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TODIRESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'STROESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TOMESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CHICEREA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GORUNI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VLADICENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TRIFESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HERMEZIU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VLADOMIRA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ZABOLOTENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TIBANA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ALEXENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'DOMNITA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GARBESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MOARA CIORNEI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'OPROAIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POIANA DE SUS' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'POIANA MANASTIRII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'RUNCU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VADU VEJEI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TIBANESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GLODENII GANDULUI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GRIESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'JIGORENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'RASBOIENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TUNGUJEI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALENII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TIGANASI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CARNICENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MIHAIL KOGALNICEANU' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'STEJARII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TUTORA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CHIPERESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'OPRISENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'UNGHENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BOSIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'COADA STANCII' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'MANZATESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALEA LUPULUI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALEA SEACA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'CONTESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'TOPILE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'GURA BADILITEI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'HARTOAPE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VLADNICUT' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VICTORIA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'FRASULENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ICUSENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'LUCENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SCULENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SENDRENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VLADENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'ALEXANDRU CEL BUN' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BORSA' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'IACOBENI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VOINESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'SCHITU STAVNIC' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'VOCOTESTI' l, 'Iasi' j FROM rdb$database
UNION ALL SELECT 'BRAGADIRU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BUFTEA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BUCIUMENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CHITILA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'RUDENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'MAGURELE' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'ALUNISU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DUMITRANA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'PRUNI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'VARTEJU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'OTOPENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'ODAILE' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'PANTELIMON' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'POPESTI-LEORDENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'VOLUNTARI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT '1 DECEMBRIE' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'AFUMATI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BALOTESTI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'SAFTICA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BERCENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BRANESTI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'ISLAZ' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'PASAREA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'VADU ANEI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CERNICA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BALACEANCA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CALDARARU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'POSTA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'TANGANU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CHIAJNA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DUDU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'ROSU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CIOLPANI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'IZVORANI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'LUPARIA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'PISCU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CIOROGARLA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DARVARI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CLINCENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'OLTENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'ORDOREANU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'COPACENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CORBEANCA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'OSTRATU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'TAMASI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CORNETU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BUDA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DASCALU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CREATA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'GAGU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'RUNCU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DARASTI-ILFOV' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DOBROESTI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'FUNDENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DOMNESTI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'TEGHES' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DRAGOMIRESTI-VALE' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DRAGOMIRESTI-DEAL' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'ZURBAUA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'GANEASA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'COZIENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'MOARA DOMNEASCA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'PITEASCA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'SINDRILITA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'GLINA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CATELU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'MANOLACHE' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'GRADISTEA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'SITARU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'GRUIU' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'LIPIA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'SILISTEA SNAGOVULUI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'SANTU-FLORESTI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'JILAVA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'MOARA VLASIEI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CACIULATI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'MOGOSOAIA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'NUCI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BALTA NEAGRA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'MERII PETCHII' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'MICSUNESTII MARI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'MICSUNESTII-MOARA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'PERIS' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BALTENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BURIAS' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'PETRACHIOAIA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'MAINEASCA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'SURLARI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'SNAGOV' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CIOFLICENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'GHERMANESTI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'TANCABESTI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'VLADICEASCA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'STEFANESTII DE JOS' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CRETULEASCA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'STEFANESTII DE SUS' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'TUNARI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'DIMIENI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'VIDRA' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'CRETESTI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'SINTESTI' l, 'Ilfov' j FROM rdb$database
UNION ALL SELECT 'BAIA MARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BLIDARI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FIRIZA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VALEA NEAGRA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SIGHETU MARMATIEI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'IAPA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'LAZU BACIULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SUGAU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VALEA CUFUNDOASA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VALEA HOTARULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BAIA SPRIE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CHIUZBAIA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SATU NOU DE SUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TAUTII DE SUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BORSA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BAILE BORSA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CAVNIC' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DRAGOMIRESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SALISTEA DE SUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SEINI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SABISA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VIILE APEI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SOMCUTA MARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BUCIUMI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BUTEASA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CIOLT' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CODRU BUTESII' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FINTEUSU MARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'HOVRILA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VALENII SOMCUTEI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TAUTII-MAGHERAUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BAITA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BOZANTA MARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BUSAG' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'MERISOR' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'NISTRU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ULMOASA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TARGU LAPUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BOIERENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BORCUT' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CUFOAIA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DAMACUSENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DOBRICU LAPUSULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'GROAPE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'INAU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'RAZOARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ROGOZ' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ROHIA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'STOICENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ULMENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ARDUZEL' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CHELINTA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'MANAU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SOMES-UILEAC' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TOHAT' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TICAU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VICEA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VISEU DE SUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VISEU DE MIJLOC' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ARDUSAT' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ARIESU DE CAMP' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'COLTIREA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ARINIS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'RODINA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TAMASESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ASUAJU DE SUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ASUAJU DE JOS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BAITA DE SUB CODRU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'URMENIS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BAIUT' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'POIANA BOTIZII' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'STRAMBU-BAIUT' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BASESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ODESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SALISTE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'STREMT' l, 'Maramures' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'BARSANA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'NANESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BICAZ' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CIUTA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CORNI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BISTRA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CRASNA VISEULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VALEA VISEULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BOCICOIU MARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CRACIUNESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'LUNCA LA TISA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TISA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BOGDAN VODA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BOCICOEL' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BOIU MARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FRANCENII BOIULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'PRISLOP' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BOTIZA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CALINESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CORNESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CAMPULUNG LA TISA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CERNESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BREBENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CIOCOTIS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FANATE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'MAGURENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TRESTIA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CICARLAU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BARGAU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'HANDALU ILBEI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ILBA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'COAS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'INTRERAURI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'COLTAU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CATALINA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'COPALNIC-MANASTUR' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BERINTA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CARPINIS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'COPALNIC' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'COPALNIC-DEAL' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CURTUIUSU MIC' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FAURESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'LASCHIA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'PRELUCA NOUA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'PRELUCA VECHE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'RUSOR' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VAD' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'COROIENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BABA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DEALU MARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DRAGHIA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VALENII LAPUSULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CUPSENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'COSTENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'LIBOTIN' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DESESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'HARNICESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'MARA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CARBUNARI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CHECHIS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'RUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SINDRESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'UNGURAS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FARCASA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BUZESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TAMAIA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'GARDANI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'GIULESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BERBESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FERESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'GROSI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'OCOLIS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SATU NOU DE JOS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'GROSII TIBLESULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'IEUD' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'LAPUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'LEORDINA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'MIRESU MARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DANESTII CHIOARULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'IADARA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'LUCACESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'REMETI PE SOMES' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'STEJERA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TULGHIES' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'MOISEI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'OARTA DE JOS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'OARTA DE SUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ORTITA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'OCNA SUGATAG' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BREB' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'HOTENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SAT-SUGATAG' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ONCESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'PETROVA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'POIENILE DE SUB MUNTE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'POIENILE IZEI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BOZANTA MICA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'LAPUSEL' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'MOCIRA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SASAR' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'REMETEA CHIOARULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BERCHEZ' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BERCHEZOAIA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'POSTA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'REMECIOARA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'REMETI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'PIATRA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'TECEU MIC' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'REPEDEA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'RONA DE JOS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'RONA DE SUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'COSTIUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ROZAVLEA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SALTA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'RUSCOVA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SARASAU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SATULUNG' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ARIESU DE PADURE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FERSIG' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FINTEUSU MIC' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'HIDEAGA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'MOGOSESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'PRIBILESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SACALASENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CORUIA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CULCEA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SACEL' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SALSIG' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SAPANTA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'STRAMTURA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'GLOD' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SLATIOARA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SUCIU DE SUS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'LARGA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SUCIU DE JOS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SIEU' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SISESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'BONTAIENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CETATELE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DANESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'NEGREIA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'PLOPIS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SURDESTI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VADU IZEI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VALEA STEJARULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VALEA CHIOARULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'CURTUIUSU MARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DURUSA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'FERICEA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'MESTEACAN' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VARAI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VIMA MICA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'ASPRA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DEALU CORBULUI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'JUGASTRENI' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'PETERITEA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'SALNITA' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VIMA MARE' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'VISEU DE JOS' l, 'Maramures' j FROM rdb$database
UNION ALL SELECT 'DROBETA-TURNU SEVERIN' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DUDASU SCHELEI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SCHELA CLADOVEI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ORSOVA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BAIA DE ARAMA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BRATILOVU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BREBINA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DEALU MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MARASESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'NEGOESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PISTRITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'STANESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TITERLESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'STREHAIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CIOCHIUTA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COMANDA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'HURDUCESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'LUNCA BANULUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MENTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MOTRULENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SLATINICU MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SLATINICU MIC' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'STANCESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VANJU MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BUCURA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'NICOLAE BALCESCU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'OREVITA MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALA DE SUS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BRATESUL' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BRATIVOESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CAMPU MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CARSU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COMANESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CRAINICI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DALMA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IUPCA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MOLANI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'RUDINA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'RUNCUSORU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SARDANESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VIDIMIRESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALTA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COADA CORNETULUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GORNOVITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'NEVATU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PREJNA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SFODEA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALACITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DOBRA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GVARDINITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BACLES' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CORZU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GIURA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PETRA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PODU GROSULUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SELISTIUTA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SMADOVITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALVANESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALVANESTII DE JOS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CALINESTII DE JOS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CALINESTII DE SUS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PARLAGELE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BRANISTEA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GOANTA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BREZNITA-MOTRU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COSOVAT' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'FAUROAIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PLAI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TALAPANU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VALEA TEIULUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BREZNITA-OCOL' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'JIDOSTITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MAGHERU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SUSITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CAPATANESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'LUNCSOARA' l, 'Mehedinti' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'LUPSA DE JOS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'LUPSA DE SUS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MERIS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BURILA MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CRIVINA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IZVORU FRUMOS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TIGANASI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VRANCEA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BUTOIESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ARGINESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BUICESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GURA MOTRULUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'JUGASTRU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PLUTA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'RADUTESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TANTARU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CAZANESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ERCEA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GARBOVATU DE SUS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GOVODARVA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ILOVU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'JIGNITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PALTINISU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ROSIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SEVERINESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SUHARU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VALEA COSUSTEI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CIRESU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BUNOAICA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'JUPANESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'NEGRUSA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CORCOVA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BRETA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CERNAIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CORDUN' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CROICA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GARBOVATU DE JOS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IMOASA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'JIROV' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MARU ROSU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PARVULESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PUSCASU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VLADASESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CORLATEL' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VALEA ANILOR' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CUJMIR' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'AURORA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CUJMIRU MIC' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DARVARI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GEMENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DEVESEL' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BATOTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BISTRETU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DUNAREA MICA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SCAPAU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TISMANA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DUBOVA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BAIA NOUA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'EIBENTHAL' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA DE JOS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ALBULESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BRAGLEASA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA DE MIJLOC' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA DE SUS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GOLINEASA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'HIGIU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ROCSORENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VALEA MARCULUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VARODIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VLADICA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ESELNITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COPACIOASA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GARDOAIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'LIVEZI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MOSNENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PESTEANA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PESTENUTA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'STROESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ZEGUJANI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GARLA MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GODEANU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MARGA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PAUNESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SIROCA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GOGOSU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALTA VERDE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BURILA MICA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'OSTROVU MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GRECI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALTANELE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BLIDARU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SALATRUC' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VALEA PETRII' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VISINA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GROZESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CARCENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PASARANI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GRUIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'POIANA GRUII' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'HINOVA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BISTRITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CARJEI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'OSTROVU CORBULUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'HUSNICIOARA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ALUNISUL' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BADITESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BOROGEA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CELNATA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MARMANU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'OPRANESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PERI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PRIBOIESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SELISTENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ILOVAT' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BUDANESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CRACU LUNG' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DALBOCITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'FIRIZU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'RACOVA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ILOVITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BAHNA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MOISESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ISVERNA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BUSESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CERNA-VARF' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DRAGHESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GIURGIANI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'NADANOVA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SELISTEA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TURTABA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IZVORU BARZII' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALOTESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'HALANGA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PUTINEI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'RASCOLESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SCHINTEIESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SCHITU TOPOLNITEI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'JIANA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CIOROBORENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DANCEU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'JIANA MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'JIANA VECHE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'LIVEZILE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IZVORALU DE JOS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IZVORU ANESTILOR' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PETRIS' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'STEFAN ODOBLEJA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MALOVAT' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT '23 AUGUST' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BARDA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BOBAITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COLIBASI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'LAZU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'NEGRESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'OBARSIA DE CAMP' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IZIMSA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'OBARSIA-CLOSANI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'OPRISOR' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PRISACEAUA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PADINA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PADINA MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BIBAN' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IABLANITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'OLTEANCA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PADINA MICA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SLASOMA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PATULELE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VIASU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PODENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GORNENTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MALARISCA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PONOARELE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALUTA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BARAIACU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BRANZENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BUICANI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CEPTURENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CRACU MUNTELUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DELURENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GARDANEASA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GHEORGHESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'LUDU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PROITESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'RAICULESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SIPOTU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VALEA URSULUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'POROINA MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'FANTANILE NEGRE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'STIGNITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PRISTOL' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COZIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PRUNISOR' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ARVATESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BALOTA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CERVENITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DRAGOTESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'FANTANA DOMNEASCA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GARNITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GHELMEGIOAIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'GUTU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IGIROASA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'LUMNIC' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MIJARCA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PRUNARU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ZEGAIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PUNGHINA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CEARANGU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DRINCEA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MAGURELE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ROGOVA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'POROINITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SALCIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'STANGACEAUA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BARLOGENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BREZNICIOARA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CERANGANUL' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'FATA MOTRULUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'POSTA VECHE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SATU MARE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TARSA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SVINITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SIMIAN' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CERNETI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DEDOVITA NOUA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DEDOVITA VECHE' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'DUDASU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ERGHEVITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'POROINA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VALEA COPCII' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SISESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CARAMIDARU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CIOVARNASANI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COCOROVA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'CRAGUESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'NOAPTESA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SOVARNA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'OHABA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'STUDINA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TAMNA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ADUNATII TEIULUI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'BOCENI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COLARET' l, 'Mehedinti' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'CREMENEA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'FATA CREMENII' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'IZVORALU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'MANU' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PAVAT' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'PLOPI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VANJULET' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'HOTARANI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VLADAIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'ALMAJEL' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SCORILA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'STIRCOVITA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VOLOIAC' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'COTOROAIA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'LAC' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'RUPTURA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'SPERLESTI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TITIRIGI' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VALEA BUNA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VOLOICEL' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'VRATA' l, 'Mehedinti' j FROM rdb$database
UNION ALL SELECT 'TARGU MURES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MURESENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'REMETEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'REGHIN' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'APALINA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IERNUTENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SIGHISOARA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ANGOFA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'AUREL VLAICU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HETIUR' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'RORA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SOROMICLEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VENCHI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VIILOR' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TARNAVENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BOBOHALMA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BOTORCA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CUSTELNIC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IERNUT' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CIPAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DEAG' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LECHINTA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'OARBA DE MURES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PORUMBAC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'RACAMET' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SALCUD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SFANTU GHEORGHE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LUDUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'AVRAMESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CIOARGA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CIURGAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FUNDATURA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GHEJA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MIERCUREA NIRAJULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BEU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DUMITRESTII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LAURENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MOSUNI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SARDU NIRAJULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TAMPA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VETA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SARMASU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BALDA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LARGA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MORUT' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SARMASEL' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SARMASEL-GARA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TITIANA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VISINELU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANGEORGIU DE PADURE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BEZID' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BEZIDU NOU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LOTU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SOVATA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CAPETI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ILIESI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SACADAT' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'UNGHENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CERGHID' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CERGHIZEL' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MORESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SAUSA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VIDRASAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ACATARI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CORBESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GAIESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GRUISOR' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MURGESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ROTENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'STEJERIS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SUVEICA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALENII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ADAMUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CHINCIUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CORNESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CRAIESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DAMBAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HEREPEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BARLIBASOAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BOIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'JACU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SAPARTOC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TOPA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA ALBESTIULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA DAII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA SAPARTOCULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ALUNIS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FITCAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LUNCA MURESULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'APOLD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SAES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VULCAN' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ATINTIS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BOTEZ' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CECALACA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ISTIHAZA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MALDAOCI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANIACOB' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BAHNEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BERNADEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CUND' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GOGAN' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IDICIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LEPINDEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BAND' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DRACULEA BANDULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FANATE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ISTAN-TAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MARASESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'NEGRENII DE CAMPIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'OROIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PETEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TIPTELNIC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA RECE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BATOS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DEDRAD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GORENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'UILA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BAGACIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DELENII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BALA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ERCEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BALAUSERI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'AGRISTEU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CHENDU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DUMITRENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FILITELNIC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SENEREUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BEICA DE JOS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BEICA DE SUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CACUCIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'NADASA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANMIHAI DE PADURE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SERBENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BERENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BARA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CANDU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DROJDII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'EREMIENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MARCULENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BICHIS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GAMBUT' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'NANDRA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'OZD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BOGATA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'RANTA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BRANCOVENESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IDICEL' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IDICEL-PADURE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SACALU DE PADURE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALENII DE MURES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BREAZA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FILPISU MARE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FILPISU MIC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CEUASU DE CAMPIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BOZED' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CAMPENITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CULPIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HERGHELIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PORUMBENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SABED' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VOINICENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CHETANI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'COASTA GRINDULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CORDOS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GIURGIS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GRINDENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HADARENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LINT' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CHIBED' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CHIHERU DE JOS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CHIHERU DE SUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'URISIU DE JOS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'URISIU DE SUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'COROISANMARTIN' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'COROI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ODRIHEI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SOIMUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CORUNCA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BOZENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'COZMA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FANATELE SOCOLULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SOCOLU DE CAMPIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA SASULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA UNGURULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CRACIUNESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BUDIU MIC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CIBA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CINTA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FOI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'NICOLESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TIRIMIOARA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LEFAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MILASEL' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'NIMA MILASELULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CRISTESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALURENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CUCERDEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BORD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SEULIA DE MURES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CUCI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DATASENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DUPA DEAL' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'OROSIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PETRILACA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DANES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CRIS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SELEUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'STEJARENII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DEDA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BISTRA MURESULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FILEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PIETRIS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'EREMITU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CAMPU CETATII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DAMIENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MATRICI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ERNEI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CALUSERI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVIOARA' l, 'Mures' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'ICLAND' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SACARENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANGERU DE PADURE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FARAGAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HODAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ONUCA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'POARTA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TONCIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BORDOSIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CALIMANESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CIBU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ROUA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VIFOROASA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GALESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ADRIANU MARE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ADRIANU MIC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BEDENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MAIAD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANVASII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TROITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GANESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PAUCISOARA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SEUCA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SUB PADURE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GHEORGHE DOJA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ILIENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LEORDENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TIRIMIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GHINDARI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ABUD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CEIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SOLOCMA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TREI SATE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GLODENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MERISOR' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MOISA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PACURENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PAINGENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GORNESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IARA DE MURES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ILIOARA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MURA MARE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MURA MICA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PERIS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PETRILACA DE MURES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TELEAC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GREBENISU DE CAMPIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LEORINTA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA SANPETRULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GURGHIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ADRIAN' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CASVA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'COMORI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FUNDOAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GLAJARIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ORSOVA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ORSOVA-PADURE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PAULOAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HODAC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ARSITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BICASU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DUBISTEA DE PADURE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MIRIGIOAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TOACA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'URICEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HODOSA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IHOD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ISLA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SAMBRIAS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IBANESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BLIDIREASA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BRADETELU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DULCEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IBANESTI-PADURE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LAPUSNA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PARAU MARE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TIREU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TISIEU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ZIMTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ICLANZEL' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CAPUSU DE CAMPIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CHISALITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FANATELE CAPUSULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GHIDASTEU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ICLANDU MARE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MADARASENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TABLASENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA ICLANDULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IDECIU DE JOS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IDECIU DE SUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LIVEZENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IVANESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'POIENITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANISOR' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BAITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FRUNZENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LOGIG' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANTU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LUNCA BRADULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'NEAGRA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SALARD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MADARAS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FANATELE MADARASULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MAGHERANI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SILEA NIRAJULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TORBA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MICA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ABUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CAPALNA DE SUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CEUAS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DEAJ' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HARANGLAB' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SOMOSTELNIC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MIHESU DE CAMPIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BUJOR' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CIRHAGAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GROAPA RADAII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MOGOAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'RAZOARE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SAULITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'STEFANCA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'NADES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MAGHERUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PIPEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TIGMANDRU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'NEAUA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GHINESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'RIGMANI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANSIMION' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VADAS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'OGRA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DILEU VECHI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GIULUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LASCUD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VAIDEIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PAPIU ILARIAN' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DOBRA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MERISORU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANDRU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PANET' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BERGHIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CUIESD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HARTAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANTIOANA DE MURES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PASARENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BOLINTINENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GALATENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PETELEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HABIC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'POGACEAUA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BOLOGAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CIULEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FANTANA BABII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PARAU CRUCII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SCURTA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SICELE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'RASTOLITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ANDRENEASA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BORZIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GALAOAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IOD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'RACIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CACIULATA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'COASTA MARE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'COTORINAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CURETE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'HAGAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LENIS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'NIMA RACIULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'OBARSIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANMARTINU DE CAMPIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ULIES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA SANMARTINULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA SEACA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA ULIESULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'RUSII-MUNTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MAIORESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MORARENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SEBES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SASCHIZ' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CLOASTERF' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MIHAI VITEAZU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SARATENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANCRAIU DE MURES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'NAZNA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANGEORGIU DE MURES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'COTUS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TOFALAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANGER' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BARZA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CIPAIENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DALU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PRIPOARE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALISOARA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ZAPODEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANPAUL' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CHIRILEU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DILEU NOU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANMARGHITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA IZVOARELOR' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANPETRU DE CAMPIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BARLIBAS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DAMBU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANGEORGIU DE CAMPIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TUSINU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANTANA DE MURES' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BARDESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CHINARI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CURTENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SOLOVASTRU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'JABENITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'STANCENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CIOBOTANI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MESTERA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SUPLAC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'IDRIFAIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LASLAU MARE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LASLAU MIC' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VAIDACUTA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SUSENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LUIERIU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SAULIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LEORINTA-SAULIA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MACICASESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PADUREA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SINCAI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'LECHINCIOARA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PUSTA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SINCAI-FANATE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TAURENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MOARA DE JOS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA LARGA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GRADINI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MALAESTI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PODURI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA FRATIEI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA GLODULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA PADURII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA SURII' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA URIESULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VARGATA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GRAUSORUL' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MITRESTI' l, 'Mures' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'VADU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VALEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VATAVA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'RAPA DE JOS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ARCHITA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'FELEAG' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MURENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SOARD' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VETCA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'JACODU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SALASURI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ORMENIS' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'SANTIOANA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'VOIVODENI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TOLDAL' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ZAGAR' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'ZAU DE CAMPIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BARBOSI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BOTEI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'BUJOR-HODAIE' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'CIRETEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'GAURA SANGERULUI' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'MALEA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'STEFANEACA' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'TAU' l, 'Mures' j FROM rdb$database
UNION ALL SELECT 'PIATRA-NEAMT' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CIRITEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DOAMNA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ROMAN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BICAZ' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CAPSA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DODENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'IZVORU MUNTELUI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'IZVORUL ALB' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POTOCI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SECU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ROZNOV' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CHINTINICI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TARGU NEAMT' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BLEBEA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HUMULESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HUMULESTII NOI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'AGAPIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'FILIOARA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SACALUSESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VARATEC' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ALEXANDRU CEL BUN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'AGARCIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BISERICANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BISTRITA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SCARICICA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VADURI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VADURELE' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BAHNA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ARAMESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BAHNISOARA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'IZVOARE' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'LILIAC' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TUTCANII DIN DEAL' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TUTCANII DIN VALE' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BALTATESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VALEA ARINI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VALEA SEACA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BARGAUANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BAHNA MARE' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BARATCA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BALANESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BREAZA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CERTIENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CHILIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DARLOAIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GHELAIESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HARTOP' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HOMICENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TALPA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VLADICENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BICAZ-CHEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BARNADU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GHERMAN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'IVANES' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BICAZU ARDELEAN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TELEC' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TICOS' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BIRA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'NEGRESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'REDIU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BODESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BODESTII DE JOS' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CORNI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'OSLOBENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BOGHICEA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CAUSENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'NISTRIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BORCA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MADEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PARAUL CARJEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PARAUL PANTEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SABASA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SOCI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BORLESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MASTACAN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'NECHIT' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'RUSENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SOVOAIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BOTESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BARTICESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'NISIPORESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BOZIENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BANEASA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CRAIESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CUCI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'IUCSA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BRUSTURI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GROSI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TARZIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CANDESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BARCANESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DRAGOVA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TARDENII MICI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CEAHLAU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BISTRICIOARA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PARAUL MARE' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CORDUN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PILDESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SIMIONESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'COSTISA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DORNESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'FRUNZENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MANOAIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CRACAOANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CRACAUL NEGRU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MAGAZIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MITOCU BALAN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POIANA CRACAOANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DAMUC' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HUISUREZ' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TREI FANTANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DOBRENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CASARIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SARATA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DOCHIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BALUSESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DOLJESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BUHONCA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BURUIENESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ROTUNDA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DRAGOMIRESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BORNIS' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HLAPESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'UNGHI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VAD' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DRAGANESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ORTASTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'RASCA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SOIMARESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DULCESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BRITCANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CARLIG' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CORHANA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA ROSIE' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BRASAUTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CUT' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'FARCASA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BUSMEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'FRUMOSU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'FAUREI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CLIMESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MICSUNESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GADINTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GARCINA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ALMAS' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CUEJDIU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GHERAESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GHERAESTII NOI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TETCANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GHINDAOANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GIROV' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CACIULESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DANESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DOINA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TURTURESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VERSESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GRINTIES' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BRADU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GRUMAZESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CURECHISTEA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'NETEZI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TOPOLITA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HANGU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BUHALNITA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CHIRITENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GROZAVESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'RUGINESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HORIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'COTU VAMES' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ICUSESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BATRANESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MESTEACAN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ROCNA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SPIRIDONESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TABARA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ION CREANGA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'AVERESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'IZVORU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MUNCELU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MARGINENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HARTESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HOISESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ITRINESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MOLDOVENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HOCIUNGI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ONICENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CIORNEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GORUN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'LINSESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MARMURENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PIETROSU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POIANA HUMEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PUSTIETA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SOLCA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VALEA ENEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PASTRAVENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'LUNCA MOLDOVEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'RADENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SPIESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PANCESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CIUREA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HOLM' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PATRICHENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TALPALAI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PANGARATI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'OANTU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PANGARACIOR' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PRELUCA' l, 'Neamt' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'PETRICANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BOISTEA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TARPESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TOLICI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PIATRA SOIMULUI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'LUMINIS' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'NEGULESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POIENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PIPIRIG' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BOBOIESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DOLHESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'LEGHIN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PATALIGENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PLUTON' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'STANCA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PODOLENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'NEGRITESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POIANA TEIULUI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DREPTU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GALU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PARAUL FAGULUI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PETRU VODA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POIANA LARGULUI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ROSENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SAVINESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TOPOLICENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POIENARI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BUNGHI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SACALENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'RAUCESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'OGLINZI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SAVESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'UNGHENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'RAZBOIENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'RAZBOIENII DE JOS' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BORSENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VALEA ALBA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BETESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POLOBOC' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SOCEA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ROMANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GOSMANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'RUGINOASA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BOZIENII DE SUS' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SAGNA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'LUTCA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VULPASESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SABAOANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA DEAL' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SECUIENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BASTA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BARJOVENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BOGZESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BUTNARESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GIULESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PRAJESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SECUIENII NOI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'UNCESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'STANITA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CHICEREA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GHIDION' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'POIENILE OANCEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TODIRENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VEJA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VLADNICELE' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'STEFAN CEL MARE' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BORDEA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CARLIGI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DUSESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GHIGOIESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TARCAU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ARDELUTA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BRATES' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CAZACI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SCHITU TARCAU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'STRAJA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TASCA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HAMZOAIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'NEAGRA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TICOS-FLOAREA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TAZLAU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TAMASENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ADJUDENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TIMISESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PLAIESU' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PREUTESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ZVORANESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TRIFESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MIRON COSTIN' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TUPILATI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ARAMOAIA' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'HANUL ANCUTEI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TOTOIESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TIBUCANI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DAVIDENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'TIBUCANII DE JOS' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'URECHENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'INGARESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'PLUGARI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VALEA URSULUI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'BUCIUM' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'CHILII' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'GIURGENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MUNCELU DE JOS' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'DAVID' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MORENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MUNTENI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'VANATORI-NEAMT' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA NEAMT' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'NEMTISOR' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'ZANESTI' l, 'Neamt' j FROM rdb$database
UNION ALL SELECT 'SLATINA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CIREASOV' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CARACAL' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BALS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CORBENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ROMANA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TEIS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CORABIA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TUDOR VLADIMIRESCU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VARTOPU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DRAGANESTI-OLT' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COMANI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PIATRA-OLT' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BISTRITA NOUA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CRIVA DE JOS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CRIVA DE SUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ENOSESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PIATRA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'POTCOAVA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'POTCOAVA FALCOENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SINESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TRUFINESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VALEA MERILOR' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SCORNICESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BALTATI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BIRCII' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CHITEASCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CONSTANTINESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'JITARU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MARGINENI-SLOBOZIA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MIHAILESTI-POPESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MOGOSESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'NEGRENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PISCANI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RUSCIORI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SUICA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TEIUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BALDOVINESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GUBANDRU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PIETRIS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BABICIU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BALTENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BARASTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BARASTII DE VEDE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BARASTII DE CEPTURI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BOROESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CIOCANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'LAZARESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MERENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MOTOESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BARZA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BRANET' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BOBICESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BECHET' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BELGUN' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CHINTESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COMANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GOVORA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'LEOTESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MIRILA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BRASTAVATU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CRUSOVU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BRANCOVENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MARGHENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OCIOGI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BREBENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TEIUSU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BUCINISU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BUCINISU MIC' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CALUI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GURA CALUIU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CARLOGANI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BECULESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CEPARI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SCORBURA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STUPINA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CEZIENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BONDREA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CORLATESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CILIENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COLONESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BATARENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CARSTANI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CHELBESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GUESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MARUNTEI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'NAVARGENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VLAICI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CORBU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BURDULESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BUZESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CIURESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MILCOVENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COTEANA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CRAMPOIA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BUTA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CUNGREA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CEPESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'IBANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MIESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OTESTII DE JOS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OTESTII DE SUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SPATARU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CURTISOARA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DOBROTINET' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'LINIA DIN VALE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PIETRISU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PROASPETI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RAITIU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DANEASA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BERINDEI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CIOFLANU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PESTRA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ZANOAGA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DEVESELU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COMANCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DOBRETU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'HOREZU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DOBROSLOVENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'FRASINETU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'POTOPINU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RESCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RESCUTA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DOBROTEASA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BATIA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CAMPU MARE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VULPESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DOBRUN' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CHILII' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ROSIENII MARI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ROSIENII MICI' l, 'Olt' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'ULMET' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DRAGHICENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GROZAVESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'LIICENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'FAGETELU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BAGESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CHILIA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GRUIU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ISACI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PIELCANI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'FALCOIU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CIOROIASU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CIOROIU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'FARCASELE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'FARCASU DE JOS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GHIMPATI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'HOTARANI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GANEASA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DRANOVATU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GRADISTEA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'IZVORU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OLTISORU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GAVANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BALEASA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DAMBURILE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GARCOV' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'URSA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GHIMPETENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GHIMPETENII NOI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GIUVARASTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GOSTAVATU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SLAVENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GRADINARI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PETCULESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RUNCU MARE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GRADINILE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ARVATEASCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PLAVICEANCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GROJDIBODU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'HOTARU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GURA PADINII' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'IANCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'POTELU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'IANCU JIANU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DOBRICENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PREOTESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ICOANA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'FLORU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'IPOTESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'IZBICENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ALIMANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'LELEASCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'AFUMATI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GREERESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MIERLICESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TONESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TUFARU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'URSI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BALANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MALU ROSU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MIHAESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BUSCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MILCOV' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ULMI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MILCOVU DIN DEAL' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MILCOVU DIN VALE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MORUNGLAV' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GHIOSANI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MORUNESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'POIANA MARE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MOVILENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BACEA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'NICOLAE TITULESCU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OBARSIA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CAMPU PARULUI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COTENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OBARSIA NOUA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TABONU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OBOGA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OPORELU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BERIA DE JOS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BERIA DE SUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RADESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OPTASI-MAGURA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OPTASI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ORLEA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ORLEA NOUA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OSICA DE JOS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BOBU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OSICA DE SUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VLADULENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GRECI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OSTROV' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PERETU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TOMENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PARSCOVENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BUTOI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OLARI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PERIETI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MIERLESTII DE SUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PLESOIU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ARCESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ARCESTI-COT' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COCORASTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DOBA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SCHITU DIN DEAL' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SCHITU DIN VALE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'POBORU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CORNATELU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CRETI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SEACA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SURPENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PRISEACA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BUICESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SALTANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RADOMIRESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CALINESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CRACIUNEI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'REDEA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'REDISOARA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VALEA SOARELUI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ROTUNDA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RUSANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'JIENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SAMBURESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CERBENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'IONICESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'LAUNELE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MANULESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STANULEASA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SARBII - MAGURA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VITANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SCARISOARA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PLAVICENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RUDARI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SCHITU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CATANELE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'LISA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MOSTENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SLATIOARA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SALCIA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SPINENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ALUNISU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CUZA VODA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DAVIDESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'OPTASANI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PROFA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VINETI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SPRANCENATA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BARSESTII DE SUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'FRUNZARU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'URIA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STOENESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STOICANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STREJESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COLIBASI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MAMURA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STREJESTII DE SUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STUDINA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STUDINITA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SERBANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STRUGURELU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SERBANESTII DE SUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SOPARLITA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STEFAN CEL MARE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'IANCA NOUA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TATULESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BARBALAI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MIRCESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MOMAIU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TESLUI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CHERLESTII DIN DEAL' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CHERLESTII MOSTENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COMANITA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SCHITU DELENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TIA MARE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DOANCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'POTLOGENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TOPANA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CANDELESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CIORACA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COJGAREI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TUFENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STOBORASTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'URZICA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'STAVARU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BARCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TURIA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'ZORLEASCA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VADASTRA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VADASTRITA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MANDRA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TIRISNEAG' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VALCELE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BARCANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VALCELELE DE SUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VERGULEASA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CAZANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'CUCUETI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DUMITRESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'POGANU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VALEA FETEI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VANESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VISINA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VISINA NOUA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VITOMIRESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BULIMANU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DEJESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DONESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TREPTENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VLADILA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'FRASINET-GARA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VLADILA NOUA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VOINEASA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'BLAJ' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MARGARITESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RACOVITA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'RUSANESTII DE SUS' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VULPENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'COTORBESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'GROPSANI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'MARDALE' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PESCARESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PLOPSORELU' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PRISACA' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'SIMNICENI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'TABACI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VALEA SATULUI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VULTURESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'DIENCI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI ALB' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'VLANGARESTI' l, 'Olt' j FROM rdb$database
UNION ALL SELECT 'PLOIESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CAMPINA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'AZUGA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BAICOI' l, 'Prahova' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'DAMBU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LILIESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SCHELA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TUFENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TINTEA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BOLDESTI-SCAENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SECIU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BREAZA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BREAZA DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BREAZA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FRASINET' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GURA BELIEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'IRIMESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'NISTORESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODU CORBULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODU VADULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SURDESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA TARSEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BUSTENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIANA TAPULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COMARNIC' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GHIOSESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODU LUNG' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POSADA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MIZIL' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FEFELEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PLOPENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SINAIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SLANIC' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GROSANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PRAJANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'URLATI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ARIONESTII NOI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ARIONESTII VECHI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CHERBA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'JERCALAI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MARUNTIS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ORZOAIA DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ORZOAIA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SCHIAU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ULMI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA BOBULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA CRANGULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA MIEILOR' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA NUCETULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA PIETREI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA SEMAN' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA URLOII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALENII DE MUNTE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ADUNATI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'OCINA DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'OCINA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ALBESTI-PALEOLOGU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ALBESTI-MURU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CIOCENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VADU PARULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ALUNIS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'OSTROVU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'APOSTOLACHE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BUZOTA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MARLOGEA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'UDRESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA CRICOVULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ARICESTII RAHTIVANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BUDA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'NEDELEA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'STOENESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TARGSORU NOU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ARICESTII ZELETIN' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ALBINARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BABA ANA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CIRESANU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CONDURATU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CRANGURILE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BALTA DOAMNEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BARA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CURCUBEU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LACU TURCULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BALTESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'IZESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODENII VECHI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BANESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'URLETA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BARCANESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GHIGHIU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PUSCASI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TATARANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BATRANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIANA MARE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BERCENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CARTIERUL DAMBU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CATUNU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CORLATESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MOARA NOUA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BERTEA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LUTU ROSU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BLEJOI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PLOIESTIORI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TANTARENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BOLDESTI-GRADISTEA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BOLDESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GRADISTEA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BRAZI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BRAZII DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BATESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BRAZII DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'NEGOIESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BREBU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BREBU MANASTIREI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BREBU MEGIESESC' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PIETRICEAUA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODU CHEII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BUCOV' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BIGHILIN' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CHITORANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PLEASA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA ORLEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA SCHEILOR' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CARBUNESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GOGEASCA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CEPTURA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CEPTURA DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CEPTURA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MALU ROSU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ROTARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SOIMESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CERASU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SLON' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA BORULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA BRADETULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA LESPEZII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA TOCII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CHIOJDEANCA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'NUCET' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TRENU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CIORANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CIORANII DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CIORANII DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COCORASTII COLT' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CHESNOIU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COCORASTII GRIND' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COLTU DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GHIOLDUM' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PERSUNARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PIATRA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SATU DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COCORASTII MISLII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GORUNA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TIPARESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COLCEAG' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'INOTESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PAREPA-RUSANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CORNU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CORNU DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CORNU DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA OPRII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COSMINELE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COSMINA DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COSMINA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DRAGHICESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIANA TRESTIEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DRAJNA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DRAJNA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CIOCRAC' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DRAJNA DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FAGET' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'OGRETIN' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PITIGOI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PLAI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODURILE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIANA MIERLEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DRAGANESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BARAITARU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BELCIUG' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'HATCARAU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MERI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TUFANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CIUPELNITA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TRESTIENII DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TRESTIENII DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ZANOAGA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GAVANEL' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MALAESTII DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MALAESTII DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SFARLEANCA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BOZIENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FILIPESTII DE PADURE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DITESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MINIERI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SILISTEA DEALULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FILIPESTII DE TARG' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BRATASANCA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'EZENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MARGINENII DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CAP ROSU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CALINESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CATINA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'NOVACESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FULGA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FULGA DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FULGA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GHERGHITA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'INDEPENDENTA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MALAMUC' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GORGOTA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CRIVINA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FANARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIENARII APOSTOLI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POTIGRAFU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GORNET' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BOGDANESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CUIB' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GORNET-CRICOV' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COSERELE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DOBROTA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PRISEACA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TARCULESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA SEACA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GURA VADULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TOHANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GURA VITIOAREI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BUGHEA DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FAGETU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FUNDENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIANA COPACENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'IORDACHEANU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MOCESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PLAVIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'STRAOSTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA CUCULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VARBILA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CERNESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CHIRITESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'HOMORACIU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MALU VANAT' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SCHIULESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'JUGURENI' l, 'Prahova' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'BOBOCI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MARGINEA PADURII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA UNGHIULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LAPOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GLOD' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LAPOSEL' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PIETRICICA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LIPANESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SIPOTU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ZAMFIRA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MAGURELE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COADA MALULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'IAZU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MAGURENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COCORASTII CAPLII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LUNCA PRAHOVEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MANECIU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MANECIU-UNGURENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CHEIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CHICIURENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COSTENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'FACAIENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GHEABA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MANECIU-PAMANTENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA SUZANA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PLAIETU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MANESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BALTITA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COADA IZVORULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GURA CRIVATULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ZALHANAUA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'OLARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'OLARII VECHI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PACURETI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BARZILA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CURMATURA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MATITA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SLAVU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PAULESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COCOSESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GAGENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PAULESTII NOI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PLOPU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GALMEIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'HARSA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'NISIPOASA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODENII NOI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GHIOCEL' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MEHEDINTA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'NEVESTEASCA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODU LUI GALBEN' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'RAHOVA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SALCIOARA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SFACARU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA DULCE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIANA CAMPINA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BOBOLIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PIETRISU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'RAGMAN' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIENARII BURCHII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CARBUNARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'OLOGENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PIORESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODU VALENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIENARII-RALI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIENARII VECHI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TATARAI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POSESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POSESTII-PAMANTENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BODESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MERDEALA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'NUCSOARA DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'NUCSOARA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POSESTII-UNGURENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TARLESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA PLOPULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA SCREZII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA STUPINII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PREDEAL-SARARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PREDEAL' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BOBICESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIENILE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SARARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SARATEL' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TULBUREA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TULBUREA-VALENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VITIOARA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ZAMBROAIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PROVITA DE JOS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DRAGANEASA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PROVITA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'IZVORU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PLAIU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA BRADULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PUCHENII MARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MIROSLAVESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MOARA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ODAILE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PIETROSANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PUCHENII MICI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PUCHENII-MOSNENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'RAFOV' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ANTOFILOAIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BUCHILASI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GOGA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MALAIESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MOARA DOMNEASCA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PALANCA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SICRITA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SALCIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SALCIILE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SANGERU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BUTUCI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MIRESU MARE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MIRESU MIC' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PIATRA MICA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TISA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SCORTENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BORDENII MARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BORDENII MICI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MISLEA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SARCA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SECARIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'STARCHIOJD' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BRADET' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GRESIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ROTAREA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA ANEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ZMEURET' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SURANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PACURI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SIRNA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BRATESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COCEANA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'HABUD' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TARICENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VARNITA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SOIMARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LOPATNITA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SOTRILE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LUNCA MARE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PLAIU CAMPINEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PLAIU CORNULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SECIURI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VISTIERU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'STEFESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SCURTESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TARSORENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TALEA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TATARU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODGORIA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TARGSORU VECHI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'STREJNICU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'STANCESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ZAHANAUA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TEISANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BUGHEA DE SUS' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'OLTENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'STUBEIU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA STALPULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TELEGA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BOSILCESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'BUSTENARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DOFTANA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MELICESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TONTESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TINOSU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PISCULESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PREDESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TOMSANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LOLOIASCA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'MAGULA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SATUCU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VADU SAPAT' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'GHINOAICA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA CALUGAREASCA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'ARVA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COSLEGI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'DARVARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PANTAZI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'RACHIERI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'RADILA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA LARGA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA MANTEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA NICOVANI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA POIENII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA POPII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA URSOII' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VARFURILE' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALEA DOFTANEI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TESILA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TRAISTENI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VARBILAU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'COTOFENESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'LIVADEA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'PODU URSULUI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'POIANA VARBILAU' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'VALCANESTI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'CARJARI' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'TRESTIOARA' l, 'Prahova' j FROM rdb$database
UNION ALL SELECT 'SATU MARE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SATMAREL' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CAREI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'IANCULESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ARDUD' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ARDUD-VII' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BABA NOVAC' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GERAUSA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MADARAS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SARATURA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'LIVADA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ADRIAN' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'LIVADA MICA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'NEGRESTI-OAS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'LUNA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TUR' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TASNAD' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BLAJA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CIG' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'RATIU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SARAUAD' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'VALEA MORII' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ACAS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GANAS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MIHAIENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'UNIMAT' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'AGRIS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CIUPERCENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ANDRID' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DINDESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'IRINA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'APA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'LUNCA APEI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SOMESENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BATARCI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'COMLAUSA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SIRLAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TAMASENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BARSAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BARSAU DE SUS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BARSAU DE JOS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BELTIUG' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BOLDA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GHIRISA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GIUNGI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'RATESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SANDRA' l, 'Satu Mare' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'BERVENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'LUCACENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BIXAD' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BOINESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TRIP' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BOGDAND' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BABTA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CORUND' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SER' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BOTIZ' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CALINESTI-OAS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'COCA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'LECHINTA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PASUNEA MARE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CAMARZANA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CAMIN' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CAPLENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CAUAS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ADY ENDRE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GHENCI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GHILESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HOTOAN' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'RADULESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CEHAL' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CEHALUT' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ORBAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CERTEZE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HUTA-CERTEZE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MOISENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CIUMESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BEREA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CRAIDOROLT' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CRISENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ERIU-SANCRAI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SATU MIC' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TEGHEA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CRUCISOR' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'IEGHERISTE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'POIANA CODRULUI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CULCIU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CULCIU MARE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'APATEU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CARASEU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'COROD' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CULCIU MIC' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'LIPAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DOBA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BOGHIS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DACIA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PAULIAN' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DOROLT' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ATEA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DARA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PETEA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'FOIENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GHERTA MICA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HALMEU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BABESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DOBOLT' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HALMEU-VII' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MESTEACAN' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HODOD' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GIURTELECU HODODULUI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'LELEI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'NADISU HODODULUI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HOMOROADE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HOMORODU DE MIJLOC' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CHILIA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HOMORODU DE JOS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HOMORODU DE SUS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'NECOPOI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SOLDUBA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'LAZURI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BERCU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'NISIPENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'NOROIENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PELES' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PELISOR' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MEDIESU AURIT' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BABASESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'IOJIB' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MEDIES-RATURI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MEDIES-VII' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'POTAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MICULA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BERCU NOU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MICULA NOUA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MOFTIN' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MOFTINU MIC' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DOMANESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GHILVACI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GHIROLT' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ISTRAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MOFTINU MARE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SANMICLAUS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ODOREU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BERINDAN' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CUCU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ETENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MARTINESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'VANATORESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ORASU NOU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ORASU NOU-VII' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PRILOG' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PRILOG-VII' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'REMETEA OASULUI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PAULESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'AMATI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'AMBUD' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HRIP' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PETIN' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'RUSENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DINDESTIU MIC' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PIR' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PIRU NOU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SARVAZEL' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PISCOLT' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'RESIGHEA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SCARISOARA NOUA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'POMI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ACIUA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BICAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BORLESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PORUMBESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CIDREAG' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'RACSA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'RACSA-VII' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SANISLAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HOREA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MARNA NOUA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SANTAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CHEREUSA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SUDURAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SACASENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CHEGEA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SAUCA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BECHENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CEAN' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CHISAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SILVAS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SOCOND' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CUTA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HODISA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SOCONZEL' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'STANA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SUPUR' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SUPURU DE JOS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DOBRA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GIOROCUTA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'HUREZU MARE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'RACOVA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SECHERESA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SUPURU DE SUS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TARNA MARE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'BOCICAU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'VALEA SEACA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'VAGAS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TARSOLT' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ALICENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TEREBESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ALIZA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GELU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PISCARI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TIREAM' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'PORTITA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'VEZENDIU' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TURT' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'GHERTA MARE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TURT-BAI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TURULUNG' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DRAGUSENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TURULUNG-VII' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'URZICENI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'URZICENI-PADURE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'VALEA VINULUI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MARIUS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'SAI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'VAMA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'VETIS' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'DECEBAL' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'OAR' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'VIILE SATU MARE' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'CIONCHESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'MEDISA' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TATARESTI' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'TIREAC' l, 'Satu Mare' j FROM rdb$database
UNION ALL SELECT 'ZALAU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'STANA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CEHU SILVANIEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'HOROATU CEHULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MOTIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'NADIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ULCIUG' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'JIBOU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CUCEU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'HUSIA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RONA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VAR' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SIMLEU SILVANIEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BIC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CEHEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PUSTA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'AGRIJ' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RASTOLTU-DESERT' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ALMASU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BABIU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CUTIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'JEBUCU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MESTEACANU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PETRINZEL' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SFARAS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TAUDU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BABENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CIOCMANI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CLIT' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PIROSA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'POIENITA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BALAN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CHECHIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CHENDREA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GALPAIA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GALGAU ALMASULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BANISOR' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BAN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PECEIU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BENESAT' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ALUNIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BIUSA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BOBOTA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DERSIDA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ZALNOC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BOCSA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BORLA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CAMPIA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SALAJENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BOGHIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BOZIES' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BUCIUMI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BODIA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BOGDANA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'HUTA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RASTOLT' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SANGEORGIU DE MESES' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CAMAR' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Salaj' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'CARASTELEC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DUMUSLAU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CHIESD' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'COLONIA SIGHETU SILVANIEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SIGHETU SILVANIEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CIZER' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PLESCA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PRIA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'COSEIU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ARCHID' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CHILIOARA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CRASNA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'HUSENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MARIN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RATIN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CREACA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BORZA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BREBI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BRUSTURI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CIGLEAN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'JAC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'LUPOAIA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PRODANESTI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VIILE JACULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CRISTOLT' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MUNCEL' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'POIANA ONTII' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CRISENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CRISTUR-CRISENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GARCEIU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CUZAPLAC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CUBLESU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GALASENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MIERTA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PETRINDU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RUGINOASA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'STOBORU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TAMASA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DOBRIN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DOBA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'NAIMON' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SANCRAIU SILVANIEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VERVEGHIU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DRAGU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ADALIN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'UGRUTIU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VOIVODENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FILDU DE JOS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FILDU DE MIJLOC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FILDU DE SUS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TETISU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GALGAU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BARSAU MARE' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CAPALNA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CHIZENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DOBROCINA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FODORA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FRANCENII DE PIATRA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GLOD' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GURA VLADESEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GARBOU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BEZDED' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CALACEA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CERNUC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FABRICA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'POPTELEAC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SOLOMON' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'HALMASD' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ALEUS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CERISA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DRIGHIU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FUFEZ' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'HERECLEAN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BADON' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BOCSITA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DIOSOD' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GURUSLAU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PANIC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'HIDA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BAICA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MILUANI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PADURIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RACAS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SANPETRU ALMASULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'STUPINI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TRESTIA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'HOROATU CRASNEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'HUREZ' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'STARCIU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SEREDEIU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ILEANDA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BARSAUTA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BIZUSA-BAI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DABACENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DOLHENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'LUMINISU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MALENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'NEGRENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PERII VADULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PODISU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RASTOCI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ROGNA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SASA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'IP' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'COSNICIU DE JOS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'COSNICIU DE SUS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ZAUAN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ZAUAN-BAI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'LETCA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CIULA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'COZLA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CUCIULAT' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'LEMNIU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PURCARET' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SOIMUSENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TOPLITA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VALISOARA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'LOZNA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CORMENIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PRELUCI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VALEA LESULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VALEA LOZNEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MARCA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'LESMIR' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MARCA-HUTA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PORT' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SUMAL' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MAERISTE' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CRISTELEC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DOH' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GIURTELECU SIMLEULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MALADIA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'UILEACU SIMLEULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MESESENII DE JOS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'AGHIRES' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FETINDIA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MESESENII DE SUS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MIRSID' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FIRMINIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MOIGRAD-POROLISSUM' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'POPENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'NAPRADEA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CHEUD' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SOMES-GURUSLAU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TRANIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VADURELE' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'NUSFALAU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BILGHEZ' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PERICEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BADACIN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PERICEIU MIC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SICI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PLOPIS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FAGETU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'IAZ' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'POIANA BLENCHII' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FALCUSA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'GOSTILA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ROMANASI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CHICHISA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CIUMARNA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PAUSA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'POARTA SALAJULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ROMITA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RUS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BUZAS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FANTANELE-RUS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SALATIG' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BULGARI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DEJA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MINEU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'NOTIG' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SAG' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'FIZES' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MAL' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TUSA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SANMIHAIU ALMASULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BERCEA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SANTA MARIA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SOMES-ODORHEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BARSA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DOMNIN' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'INAU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SOIMUS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SURDUC' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BRAGLEZ' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CRISTOLTEL' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SOLONA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TESTIOARA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TIHAU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TURBUTA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SAMSUD' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VALEA POMILOR' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SARMASAG' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ILISUA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'LOMPIRT' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'MOIAD' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'POIANA MAGURA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TARMURE' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SIMISNA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'HASMAS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'TREZNEA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'BOZNA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VALCAU DE JOS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'LAZURI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'PREOTEASA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RATOVEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SUB CETATE' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VALCAU DE SUS' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VARSOLT' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'RECEA MICA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ZALHA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CEACA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CIURENI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VALEA CIURENILOR' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VALEA HRANEI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'VARTESCA' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'ZIMBOR' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'CHENDREMAL' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'DOLU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SANCRAIU ALMASULUI' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SUTORU' l, 'Salaj' j FROM rdb$database
UNION ALL SELECT 'SIBIU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PALTINIS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MEDIAS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'IGHISU NOU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'AGNITA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'COVES' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'RUJA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'AVRIG' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BRADU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'GLAMBOACA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MARSA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SACADATE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CISNADIE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CISNADIOARA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'COPSA MICA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVENI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ERNEA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SAROS PE TARNAVE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MIERCUREA SIBIULUI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'APOLDU DE SUS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'DOBARCA' l, 'Sibiu' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'OCNA SIBIULUI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'TOPARCEA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SALISTE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ACILIU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'AMNAS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CRINT' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'GALES' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MAG' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SACEL' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SIBIEL' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VALE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'TALMACIU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'COLONIA TALMACIU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'TALMACEL' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ALMA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'GIACAS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SMIG' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ALTINA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BENESTI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'GHIJASA DE SUS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'APOLDU DE JOS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SANGATIN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ARPASU DE JOS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ARPASU DE SUS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'NOUL ROMAN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ATEL' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'DUPUS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'AXENTE SEVER' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'AGARBICIU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SOALA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BAZNA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BOIAN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VELT' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BARGHIS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'APOS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'IGHISU VECHI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PELISOR' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VECERD' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ZLAGNA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BIERTAN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'COPSA MARE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'RICHIS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BLAJEL' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PAUCEA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BOITA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'LAZARET' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'LOTRIOARA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PALTIN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BRATEIU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BUZD' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BRADENI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'RETIS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'TELINE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BRUIU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'GHERDEAL' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SOMARTIN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CARTA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'POIENITA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CARTISOARA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CHIRPAR' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SASAUS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VARD' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VESEUD' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CRISTIAN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'DARLOS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CURCIU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'GURA RAULUI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'HOGHILAG' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PROD' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VALCHID' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'IACOBENI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MOVILE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'NETUS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'NOISTAT' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'STEJARISU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'JINA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'LASLEA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MALANCRAV' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'NOU SASESC' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ROANDOLA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'LOAMNES' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ALAMOR' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ARMENI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'HASAG' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MANDRA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SADINCA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'LUDOS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'GUSU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MARPOD' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ILIMBAV' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MERGHINDEAL' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'DEALU FRUMOS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MICASASA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CHESLER' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'TAPU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MIHAILENI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'METIS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MOARDAS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'RAVASEL' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SALCAU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MOSNA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ALMA VII' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'NEMSA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'NOCRICH' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'FOFELDEA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'GHIJASA DE JOS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'HOSMAN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'TICHINDEAL' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ORLAT' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PAUCA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BOGATU ROMAN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PRESACA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'POIANA SIBIULUI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'POPLACA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PORUMBACU DE JOS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'COLUN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PORUMBACU DE SUS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SARATA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SCOREIU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'RACOVITA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SEBESU DE SUS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'RASINARI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PRISLOP' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'RAU SADULUI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ROSIA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CASOLT' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'CORNATEL' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'DAIA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'NOU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'NUCET' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SADU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SLIMNIC' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ALBI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'RUSI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SEICA MARE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BOARTA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BUIA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MIGHINDOALA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'PETIS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'STENEA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SEICA MICA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SOROSTIN' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SELIMBAR' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'BUNGARD' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MOHU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VESTEM' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SURA MARE' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'HAMBA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SURA MICA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'RUSCIORI' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'TARNAVA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'COLONIA TARNAVA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'TILISCA' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'ROD' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'TURNU ROSU' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SEBESU DE JOS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VALEA VIILOR' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'MOTIS' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'VURPAR' l, 'Sibiu' j FROM rdb$database
UNION ALL SELECT 'SUCEAVA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CAMPULUNG MOLDOVENESC' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FALTICENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SOLDANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TARNA MARE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'RADAUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VATRA DORNEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ARGESTRU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ROSU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TODIRENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COTARGASI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DARMOXA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FRASIN' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HALEASA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HOLDA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HOLDITA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'LUNGENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'NEAGRA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PIETROASA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CAJVANA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CODRU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DOLHASCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BUDENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GULIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'POIENARI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PROBOTA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SILISTEA NOUA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VALEA POIENEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BUCSOAIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DOROTEIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PLUTONITA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GURA HUMORULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VORONET' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'LITENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CORNI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ROSCANI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ROTUNDA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VERCICANI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MILISAUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BADEUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GARA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SALCEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MERENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PLOPENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PRELIPCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VARATEC' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SIRET' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MANASTIOARA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SOLCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VICOVU DE SUS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BIVOLARIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ADANCATA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FETESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ARBORE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BODNARENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CLIT' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BAIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOGATA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BALACEANA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BALCAUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GROPENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'NEGOSTINA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BERCHISESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CORLATA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BILCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOGDANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOROAIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BARASTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GIULESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MOISA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SACUTA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOSANCI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CUMPARATURA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOTOSANA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BREAZA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BREAZA DE SUS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PARAU NEGREI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BRODINA' l, 'Suceava' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'BRODINA DE JOS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CUNUNSCHI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DUBIUSCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'EHRESTE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FALCAU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'NOROCU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PALTIN' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SADAU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ZALOMESTRA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BUNESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PETIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PODENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SES' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'UNCESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BURLA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CACICA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PARTESTII DE SUS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MAIDAN' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'RUNCU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SOLONETU NOU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CALAFINDESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOTOSANITA MARE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CAPU CAMPULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CARLIBABA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CARLIBABA NOUA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'IEDU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SESURI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TIBAU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VALEA STANEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CIOCANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOTOS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CIPRIAN PORUMBESCU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COMANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HUMORENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CORNU LUNCII' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BAISESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BRAIESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PAISENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SASCA MARE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SASCA MICA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SASCA NOUA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SINCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COSNA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PODU COSNEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TESNA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VALEA BANCULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CRUCEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CHIRIL' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COJOCI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SATU MARE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DARMANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MARITEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CALINESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CALINESTI-VASILACHE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DANILA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MARITEIA MICA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DOLHESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DOLHESTII-MARI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DOLHESTII MICI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VALEA BOUREI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DORNA CANDRENILOR' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DEALU FLORENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'POIANA NEGRII' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DORNA-ARINI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COZANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GHEORGHITENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ORTOAIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'RUSCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SUNATORI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DORNESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'IAZ' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DRAGOIESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MAZANAESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'LUCACESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DRAGUSENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GARA LEU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SALAGENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FANTANA MARE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COTU BAII' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PRAXIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SPATARESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COTU DOBEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'STAMATE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FORASTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ANTOCENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOURA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MANOLEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ONICENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'RUSI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TOLESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'UIDESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FRATAUTII NOI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COSTISA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FRATAUTII VECHI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MANEUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FRUMOSU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DEIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DRAGOSA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FUNDU MOLDOVEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOTUS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOTUSEL' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BRANISTEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COLACU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DELNITA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DELUT' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'OBCINA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PLAI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SMIDA UNGURENILOR' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GALANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HURJUIENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GRAMESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BALINESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOTOSANITA MICA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'RUDESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VERBIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GRANICESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GURA SOLCII' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'IACOBESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA SUCEVEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HANTESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ARTARI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BERESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HARTOP' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HORODNIC DE JOS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HORODNIC DE SUS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HORODNICENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOTESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BRADATEL' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MIHAIESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ROTOPANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'IACOBENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MESTECANIS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'IASLOVAT' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ILISESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BRASCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'IPOTESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'LISAURA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TISAUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE SUCEVEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BOBEICA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MARGINEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MALINI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'IESLE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PARAIE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'POIANA MARULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VALENI-STANISOARA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA HUMORULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PLESA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'POIANA MICULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MITOCU DRAGOMIRNEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DRAGOMIRNA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'LIPOVENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MITOCASI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MOARA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MOARA NICA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BULAI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FRUMOASA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GROAPA VLADICHII' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MOARA CARP' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VORNICENII MARI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VORNICENII MICI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MOLDOVA-SULITA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BENIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MOLDOVITA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ARGEL' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DEMACUSA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'RASCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MUSENITA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BAINET' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BANCESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CLIMAUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VASCAUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VICSANI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'OSTRA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TARNICIOARA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PANACI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CATRINARI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COVERCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DRAGOIASA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GLODU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PALTINIS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PALTINOASA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CAPU CODRULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PATRAUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PARTESTII DE JOS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VARVATA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VARFU DEALULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'POIANA STAMPEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CASOI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DORNISOARA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PILUGANI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PRALENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TATARU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'POIENI-SOLCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'POJORATA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VALEA PUTNEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PREUTESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ARGHIRA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BAHNA ARIN' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BASARABI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HUSI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'LEUCUSESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PUTNA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GURA PUTNEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'RADASENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'LAMASENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'POCOLENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BUDA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'JAHALIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SLATIOARA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SADOVA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TIBENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SIMINICEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GRIGORESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SLATINA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GAINESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HERLA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'STRAJA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'STROIESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ZAHARESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'STULPICANI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GEMENEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'NEGRILEASA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VADU NEGRILESEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SUCEVITA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VOIEVODEASA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SARU DORNEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'NEAGRA SARULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GURA HAITII' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PLAIU SARULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SARISOR' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SARISORU MARE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SARU BUCOVINEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SCHEIA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'FLORINTA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MIHOVENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SFANTU ILIE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TREI MOVILE' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SERBAUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TODIRESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COSTANA' l, 'Suceava' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'PARHAUTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SARGHIESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SOLONET' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'UDESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CHILISENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'LUNCUSOARA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PLAVALARI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'POIENI-SUCEAVA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'RACOVA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'REUSENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'RUSII-MANASTIOARA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SECURICENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'STIRBAT' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ULMA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COSTILEVA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'LUPCINA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'NISIPITU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VADU MOLDOVEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CAMARZANI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CIUMULESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'IONEASA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MESTECENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MOVILENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'NIGOTESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VALEA MOLDOVEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MIRONU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VAMA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MOLID' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PRISACA DORNEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'STRAMTURA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VATRA MOLDOVITEI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CIUMARNA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PALTINU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VERESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BURSUCENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COROCAIESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HANCEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VICOVU DE JOS' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VOITINEL' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VOLOVAT' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VULTURESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'PLESESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'GIURGESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'HREATCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'JACOTA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'MERESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'OSOI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'VALEA GLODULUI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ZAMOSTEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'BADRAGI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CIOMARTAN' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'COJOCARENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'CORPACI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'NICANI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'RAUTENI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'TAUTESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ZVORISTEA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'DEALU' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'STANCA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'STANCUTA' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'SERBANESTI' l, 'Suceava' j FROM rdb$database
UNION ALL SELECT 'ALEXANDRIA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ROSIORI DE VEDE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TURNU MAGURELE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VIDELE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'COSOAIA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ZIMNICEA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BALACI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BURDENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TECUCI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BABAITA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MERISANI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BECIU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BARSESTII DE JOS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SMARDAN' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BEUCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PLOPI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BLEJESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BACIU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SERICU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BOGDANA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BROSTEANCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ULMENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'URLUIU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BOTOROAGA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CALUGARU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TARNAVA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TUNARI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VALEA CIRESULUI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BRAGADIRU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BRANCENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BUJORENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DARVAS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PRUNARU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BUJORU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BUZESCU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CALINESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ANTONESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'COPACEANCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'LICURICIU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MARITA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CALMATUIU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CARAVANETI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'NICOLAE BALCESCU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CALMATUIU DE SUS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BACALESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'IONASCU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CERVENIA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CIOLANESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CIOLANESTII DIN DEAL' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BALDOVINESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CIOLANESTII DIN VALE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CIUPERCENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CONTESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'COSMESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CRANGENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BALTA SARATA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DOROBANTU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CRANGU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SECARA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CREVENICU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'RADULESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DIDESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'INSURATEI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DOBROTESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DRACEA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'FLORICA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ZLATA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DRACSENEI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DRACSANI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ODOBEASCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SATUL VECHI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DRAGANESTI DE VEDE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MAGURA CU LILIAC' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VACARESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DRAGANESTI-VLASCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'COMOARA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VACENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'FRASINET' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CLANITA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'FRUMOASA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PAULEASCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'FURCULESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MOSTENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SPATAREI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VOIEVODA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'GALATENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BASCOVENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'GRADISTEANCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'GRATIA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CIURARI-DEAL' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DRAGHINESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ISLAZ' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MOLDOVENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'LISA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'LITA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PRUNDU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MAVRODIN' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'GURUIENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MALDAENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MARZANESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CERNETU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TELEORMANU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VALEA PARULUI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MERENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MERENII DE JOS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MERENII DE SUS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'STEFENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'NANOV' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'NASTURELU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ZIMNICELE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'NECSESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BELCIUG' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'GARDESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'NENCIULESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PARU ROTUND' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'OLTENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PERII BROSTENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ORBEASCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ORBEASCA DE JOS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'LACENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ORBEASCA DE SUS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PERETU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PIATRA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PIETROSANI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PLOPII-SLAVITESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BRANCOVEANCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DUDU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PLOSCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'POENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BANOV' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BRATESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CATUNU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PREAJBA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TAVARLAU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VATASI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'POROSCHIA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CALOMFIRESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PURANI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PURANII DE SUS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PUTINEIU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BADULEASA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CARLOMANU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'RADOIESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'RADOIESTI-VALE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CETATEA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'RADOIESTI-DEAL' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'RASMIRESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'LUDANEASCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SAELELE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'PLEASOV' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SALCIA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BANEASA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TUDOR VLADIMIRESCU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SACENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BUTCULESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CIURARI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SARBENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SARBENII DE JOS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'UDENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SCRIOASTEA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BREBINA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'CUCUETI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VIILE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SCURTU MARE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ALBENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DRACESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'NEGRILESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SCURTU-SLAVESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VALEA POSTEI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SEACA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'NAVODARI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SEGARCEA-VALE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'OLTEANCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SEGARCEA-DEAL' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SFINTESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BUTESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SILISTEA MICA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SILISTEA-GUMESTI' l, 'Teleorman' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'SLOBOZIA MANDRA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SMARDIOASA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SOIMU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BRATCOVU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'GRESIA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SOCETU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SUHAIA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'STOROBANEASA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BEIU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TALPA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TALPA-OGRAZILE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'LINIA COSTII' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ROTARESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TALPA POSTEI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TALPA-BASCOVENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TATARASTII DE JOS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'LADA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'NEGRENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'NEGRENII DE SUS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'NEGRENII-OSEBITI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'OBARTU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SLAVESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TATARASTII DE SUS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DOBRENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'UDUPU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TRIVALEA-MOSTENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'BRATASANI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DEPARATI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TROIANUL' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DULCENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VATRA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TIGANESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'UDA-CLOCOCIOV' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'UDA-PACIUREA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VARTOAPE' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VARTOAPELE DE SUS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'GARAGAU' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VARTOAPELE DE JOS' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VEDEA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'COSOTENI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'DULCEANCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'MERI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'VITANESTI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'SCHITU POIENARI' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'ZAMBREASCA' l, 'Teleorman' j FROM rdb$database
UNION ALL SELECT 'TIMISOARA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LUGOJ' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MAGURI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TAPIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BUZIAS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BACOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SILAGIU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CIACOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CEBZA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MACEDONIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'OBAD' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PETROMAN' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DETA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'OPATITA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'FAGET' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BATESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BEGHEIU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BICHIGI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BRANESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BUNEA MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BUNEA MICA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COLONIA MICA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'JUPANESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'POVARGINA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TEMERESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GATAIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BUTIN' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PERCOSOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SCULIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SEMLACU MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SEMLACU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'JIMBOLIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'RECAS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BAZOS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'HERNEACOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'IZVIN' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'NADAS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PETROVASELO' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'STANCIOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANNICOLAU MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BALINT' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BODO' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'FADIMAC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TARGOVISTE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BANLOC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'OFSENITA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PARTOS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SOCA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BARA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DOBRESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LAPUSNIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'RADMANESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SPATA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BARNA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BOTESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BOTINESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DRINOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'JURESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'POGANESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SARAZANI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BEBA VECHE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CHERESTUR' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PORDEANU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BECICHERECU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BELINT' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BABSA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CHIZATAU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GRUNI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BETHAUSEN' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CLADOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CLICIOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CUTINA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LEUCUSESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'NEVRINCEA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BILED' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BIRDA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BERECUTA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MANASTIRE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANGEORGE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BOGDA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ALTRINGEN' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BUZAD' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CHARLOTENBURG' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COMEAT' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SINTAR' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BOLDUR' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'JABAR' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'OHABA-FORGACI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SINERSIG' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BRESTOVAT' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COSARII' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'HODOS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LUCARET' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TES' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BUCOVAT' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BAZOSU NOU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CARPINIS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'IECEA MICA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CENAD' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CENEI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BOBDA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CHECEA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CHEVERESU MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DRAGSINA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'VUCOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COMLOSU MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COMLOSU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LUNGA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COSTEIU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'HEZERIS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PARU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TIPARI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA ROMANA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CRICIOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CIRESU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CIRESU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'JDIOARA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CURTEA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COSAVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'HOMOJDIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DAROVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SACOSU MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DENTA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BRESTEA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ROVINITA MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ROVINITA MICA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DUDESTII NOI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DUDESTII VECHI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CHEGLEVICI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COLONIA BULGARA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'RACHITA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVITA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'FARDEA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DRAGSINESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GLADNA MONTANA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GLADNA ROMANA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'HAUZESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MATNICU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ZOLT' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'FIBIS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'FOENI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CRUCENI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GAVOJDIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'JENA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LUGOJEL' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SALBAGEL' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GHILAD' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GAD' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GHIRODA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GIARMATA-VII' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GHIZELA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'HISIAS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PANIOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANOVITA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GIARMATA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CERNETEAZ' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GIERA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GRANICERII' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TOAGER' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GIROC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CHISODA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GIULVAZ' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CRAI NOU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'IVANDA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'RUDNA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GOTTLOB' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'VIZEJDIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'IECEA MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'JAMU MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CLOPODIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'FERENDIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GHERMAN' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LATUNAS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'JEBEL' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LENAUHEIM' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BULGARUS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GRABAT' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LIEBLING' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CERNA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'IOSIF' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LIVEZILE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DOLAT' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LOVRIN' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MARGINA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BREAZOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BULZA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COSEVITA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COSTEIU DE SUS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GROSI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'NEMESESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SINTESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ZORANI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MASLOC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ALIOS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'REMETEA MICA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MANASTIUR' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PADURANI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'REMETEA-LUNCA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TOPLA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MORAVITA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DEJAN' l, 'Timis' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'GAIU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'STAMORA GERMANA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MOSNITA NOUA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ALBINA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MOSNITA VECHE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'RUDICICA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'URSENI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'NADRAG' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CRIVINA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'NITCHIDORF' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BLAJOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DUBOZ' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'OHABA LUNGA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DUBESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'IERSNIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'OHABA ROMANA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ORTISOARA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CALACEA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CORNESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SECEANI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'OTELEC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'IOHANISFELD' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PARTA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PECIU NOU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DINIAS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANMARTINU SARBESC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PERIAM' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PESAC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PIETROASA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CRIVINA DE SUS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'FARASESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'POIENI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PISCHIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BENCECU DE JOS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BENCECU DE SUS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'MURANI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SALCIUA NOUA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'RACOVITA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CAPAT' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DRAGOIESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'FICATAR' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'HITIAS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SARBOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'REMETEA MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'IANOVA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SACOSU TURCESC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BERINI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ICLODA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'OTVESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'STAMORA ROMANA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ULIUC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'UNIP' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SARAVALE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SATCHINEZ' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BARATEAZ' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'HODONI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SACALAZ' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BEREGSAU MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BEREGSAU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANANDREI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CARANI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COVACI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANMIHAIU ROMAN' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANMIHAIU GERMAN' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'UTVIN' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANPETRU MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'IGRIS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SECAS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CHECHES' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CRIVOBARA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'VIZMA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SAG' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANDRA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'UIHEI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'STIUCA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'DRAGOMIRESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'OLOSAG' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ZGRIBESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TEREMIA MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'NERAU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TEREMIA MICA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TOMESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'BALOSESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'COLONIA FABRICII' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LUNCANII DE JOS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'LUNCANII DE SUS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TOMNATIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TOPOLOVATU MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CRALOVAT' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'ICTAR-BUDINTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'IOSIFALAU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SUSTRA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TOPOLOVATU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TORMAC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'CADAR' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SIPET' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TRAIAN VUIA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SUDRIAS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'JUPANI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SACENI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SURDUCU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SUSANI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'UIVAR' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PUSTINIS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'RAUTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANMARTINU MAGHIAR' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'VARIAS' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'GELU' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'SANPETRU MIC' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'VALCANI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'VICTOR VLAD DELAMARINA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'HERENDESTI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'HONORICI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PETROASA MARE' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'PINI' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'VISAG' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'VOITEG' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'FOLEA' l, 'Timis' j FROM rdb$database
UNION ALL SELECT 'TULCEA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'TUDOR VLADIMIRESCU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'BABADAG' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'ISACCEA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'REVARSAREA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'TICHILESTI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MACIN' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SULINA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'BAIA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CAMENA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CAUGAGIA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CEAMURLIA DE SUS' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'PANDURU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'BEIDAUD' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'NEATARNAREA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SARIGHIOL DE DEAL' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'BESTEPE' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'BALTENII DE JOS' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'BALTENII DE SUS' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'C.A.ROSETTI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CARDON' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'LETEA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'PERIPRAVA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SFISTOFCA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CARCALIU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CASIMCEA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CISMEAUA NOUA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CORUGEA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'HAIDAR' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'RAHMAN' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'RAZBOIENI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'STANCA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CEAMURLIA DE JOS' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CEATALCHIOI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'PATLAGEANCA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'PLAURU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SALCENI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CERNA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'GENERAL PRAPORGESCU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MIRCEA VODA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'TRAIAN' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CHILIA VECHE' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CASLITA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'OSTROVU TATARU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'TATANIR' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CIUCUROVA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'ATMAGEA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'FANTANA MARE' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CRISAN' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CARAORMAN' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MILA 23' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'DAENI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'DOROBANTU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'ARDEALU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CARJELARI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'FANTANA OILOR' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MESTERU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'FRECATEI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CATALOI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'POSTA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'TELITA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'GRECI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'GRINDU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'HAMCEARCA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'BALABANCEA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CAPRIOARA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'NIFON' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'HORIA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CLOSCA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'I.C.BRATIANU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'ALBA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'IULIA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'JIJILA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'GARVAN' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'JURILOVCA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SALCIOARA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'VISINA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'LUNCAVITA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'RACHELU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MAHMUDIA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MALIUC' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'GORGOVA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'ILGANII DE SUS' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'PARTIZANI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'VULTURU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MIHAI BRAVU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'TURDA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MIHAIL KOGALNICEANU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'LASTUNI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'RANDUNICA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MURIGHIOL' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'COLINA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'DUNAVATU DE JOS' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'DUNAVATU DE SUS' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'PLOPUL' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SARINASUF' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'UZLINA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'NALBANT' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'NICOLAE BALCESCU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'TRESTENIC' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'NICULITEL' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'NUFARU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'ILGANII DE JOS' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MALCOCI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'VICTORIA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'OSTROV' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'PIATRA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'PARDINA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'PECENEAGA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SARICHIOI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'ENISALA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SABANGIA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'VISTERNA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'ZEBIL' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SFANTU GHEORGHE' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SLAVA CERCHEZA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SLAVA RUSA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SMARDAN' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SOMOVA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MINERI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'PARCHES' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MINA ALTAN TEPE' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'VASILE ALECSANDRI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'TOPOLOG' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'CALFA' l, 'Tulcea' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'CERBU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'FAGARASU NOU' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'LUMINITA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'MAGURELE' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'SAMBATA NOUA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'TURCOAIA' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'VALEA NUCARILOR' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'AGIGHIOL' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'IAZURILE' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'VALEA TEILOR' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'VACARENI' l, 'Tulcea' j FROM rdb$database
UNION ALL SELECT 'VASLUI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BAHNARI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BRODOC' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MOARA GRECILOR' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'REDIU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BARLAD' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HUSI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MURGENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CARJA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FLORENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LATESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RAIU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SARATENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SCHINENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'NEGRESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CAZANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CIOATELE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GLODENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PARPANITA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ALBESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CORNI-ALBESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CRASNA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GURA ALBESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ALEXANDRU VLAHUTA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BUDA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GHICANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MORARENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ARSURA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FUNDATURA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MIHAIL KOGALNICEANU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PAHNESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BANCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GARA BANCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT '1 DECEMBRIE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GHERMANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MICLESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MITOC' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SALCIOARA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'STOISESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'STRAMTURA-MITOC' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TIFU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BACANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BALTATENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DRUJESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SUSENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VULPASENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BACESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ARMASENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BABUSA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PALTINIS' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TIBANESTII BUHLII' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VOVRIESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BALTENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BALTENI-DEAL' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CHETRESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BEREZENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MUSATA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RANCENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'STUHULET' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BLAGESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'IGESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SIPENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOGDANA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ARSITA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FANTANA BLANARULUI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GAVANU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LACU BABEI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PLOPENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SIMILISOARA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SUCEVENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VERDES' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOGDANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HOROIATA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HUPCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ORGOIESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ULEA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'UNTESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VISINARI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VLADESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOGDANITA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CARTIBASI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CEPESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'COROIESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RADAESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SCHITU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TUNSESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOTESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GUGESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TALPIGENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BUNESTI-AVERESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'AVERESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BUNESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PLOPI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PODU OPRII' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ROSIORI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TABALAESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CIOCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CRANG' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CRANGU NOU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PODU PETRIS' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CODAESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GHERGHELEU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PRIBESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'REDIU GALIAN' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CHILIENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'COROIESTII DE SUS' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HREASCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MIRENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MOVILENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PACURARESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CHITCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DINGA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PARVESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PUNTISENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RADESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'COZMESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BALESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FASTACI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HORDILESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CRETESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CRETESTII DE SUS' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BEREASA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOTOAIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'EMIL RACOVITA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RASCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TATARANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BULBOACA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MORENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ZIZINCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DELESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HARSOVA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MANASTIREA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RADUIESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DIMITRIE CANTEMIR' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HURDUGI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GRUMEZOAIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GUSITEI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PLOTONESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'URLATI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DODESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'URDESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DRAGOMIRESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BABUTA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BELZENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOTOI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CIUPERCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DOAGELE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POIANA PIETREI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RADENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SEMENEA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TULESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VLADIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DRANCENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ALBITA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BAILE DRANCENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RASESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SOPARLENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DUDA-EPURENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'EPURENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOBESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DUDA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA GRECULUI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DUMESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DUMESTII VECHI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SCHINETEA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BARLALESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BURSUCI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HORGA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FALCIU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOZIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'COPACEANA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ODAIA BOGDANA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RANZESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FERESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FRUNTISENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GRAJDENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GAGESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GIURCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PEICANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POPENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TUPILATI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GARCENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RACOVA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RACOVITA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TROHAN' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GHERGHESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CHETROSU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CORODESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DRAGOMANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DRAXENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LAZU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SOCI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA LUPULUI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GRIVITA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ODAIA BURSUCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TRESTIANA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HOCENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BARBOSI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'OTELENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SISCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TOMSA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'IANA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HALARESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RECEA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SILISTEA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VADURILE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'IBANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MANZATI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PUTU OLARULUI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'IVANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ALBINA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BLESCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BUSCATA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'COSCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'COSESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FUNDATURA MARE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FUNDATURA MICA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HARSOVENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'IEZEREL' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA OANEI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'IVESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LAZA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BEJENESTI' l, 'Vaslui' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'RASNITA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SAUCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LIPOVAT' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CAPUSNENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CHITOC' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CORBU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FUNDU VAII' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LUNCA BANULUI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BROSCOSESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CONDREA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FOCSA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LUNCA VECHE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'OTETOAIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RADUCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MALUSTENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GHIREASCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LUPESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MANZATESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TUTCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CHIRCESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MUNTENII DE JOS' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BACAOANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MANJESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SECUIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MUNTENII DE SUS' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'OLTENESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CURTENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PAHNA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TARZII' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VINETESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ZGURA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'OSESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALCELE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CAPOTESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DAVIDESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LEOSTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RUSCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TODIRENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PERIENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POCHIDIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BORODESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SALCENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POGANA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOGESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CARJOANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MASCUREI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TOMESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POGONESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BELCESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POLOCIN' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POIENESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DEALU SECARII' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FLORESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FRASINU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'OPRISITA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POIENESTI-DEAL' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PUIESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BARTALUS-MOCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BARTALUS-RAZESI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CALIMANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CETATUIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CRISTESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FANTANELE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FULGU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GALTESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'IEZER' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'LALESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ROTARI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RUSI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PUNGESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ARMASOAIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CURSESTI-DEAL' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CURSESTI-VALE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HORDILA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RAPSA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'STEJARU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TOPORASTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PUSCASI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POIANA LUI ALEXA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TEISORU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA TARGULUI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RAFAILA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'REBRICEA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOLATI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CRACIUNESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MACRESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RATESU CUZEI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SASOVA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TATOMIRESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TUFESTII DE JOS' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ROSIESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CODRENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GARA ROSIESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GURA IDRICI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'IDRICI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI DARIE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SOLESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOUSORI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'IAZ' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SERBOTESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'STIOBORANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA SILISTEI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'STANILESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BOGDANA-VOLOSENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BUDU CANTEMIR' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CHERSACOSU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POGANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SARATU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'STEFAN CEL MARE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BARZESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BRAHASOAIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CALUGARENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CANTALARESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MARASENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MUNTENESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SULETEA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FEDESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'JIGALIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TANACU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BENESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TACUTA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CUJBA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DUMASCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'FOCSEASCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MIRCESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PROTOPOPESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SOFIENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BALTATI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CRASNASENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GIURGESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MANTU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'STROIESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI BOSIE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA SEACA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TODIRESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'COTIC' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DRAGESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HUC' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PLOPOASA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SOFRONESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA POPII' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TUTOVA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BADEANA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CIORTOLOM' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'COROIU' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CRIVESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VIZURENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MOARA DOMNEASCA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VETRISOAIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BUMBATA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'HALTA DODESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VILTOTESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VINDEREI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BRADESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DOCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DOCANEASA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GARA DOCANEASA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GARA TALASMAN' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'OBARSENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VOINESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'AVRAMESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BANCESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'COROBANESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'GARDESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MARASESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'OBARSENII LINGURARI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RUGARIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'STANCASENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'URICARI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VULTURESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BUHAIESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PODENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'VUTCANI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'MALAIESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'POSTA ELAN' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ZAPODENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'BUTUCARIA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'CIOFENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DELEA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DOBROSLOVESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'PORTARI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'TELEJNA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'UNCESTI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'ZORLENI' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'DEALU MARE' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'SIMILA' l, 'Vaslui' j FROM rdb$database
UNION ALL SELECT 'RAMNICU VALCEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ARANGHEL' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CAZANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COPACELU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEALU MALULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FETENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GORANU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LESPEZI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'POENARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PRIBA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RAURENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SALISTEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STOLNICENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TROIAN' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DRAGASANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA CASELOR' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ZARNENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ZLATAREI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BABENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BONCIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CAPU DEALULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PADURETU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROMANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TATARANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA MARE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BAILE GOVORA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PRAJILA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CURATURILE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GATEJESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BAILE OLANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LIVADIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CHEIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COMANCA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GURGUIATA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MOSOROASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OLANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PIETRISU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TISA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BALCESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BENESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CARLOGANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CHIRCULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GORUNESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'IRIMESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OTETELISU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PREOTESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SATU POIENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BERBESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DAMTENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEALU ALUNIS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROSIOARA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TARGU GANGULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BREZOI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CALINESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CORBU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DRAGANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GOLOTRENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PASCOAIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PROIENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA LUI STAN' l, 'Valcea' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'VARATICA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CALIMANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CACIULATA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'JIBLEA NOUA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'JIBLEA VECHE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PAUSA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SEACA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'HOREZU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'IFRIMESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RAMESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROMANII DE JOS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROMANII DE SUS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TANASESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'URSANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OCNELE MARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GURA SUHASULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUDA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COSOTA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FACAI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LUNCA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OCNITA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SLATIOARELE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TEICA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ALUNU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BODESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COLTESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'IGOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ILACIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OCRACU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROSIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'AMARASTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MERESESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'NEMOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PADINA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PALANGA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TEIUL' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BARBATESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BARZESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'NEGRULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BERISLAVESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STOENESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BRADISOR' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DANGESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RADACINESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROBAIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SCAUENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BOISOARA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUMBUESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GAUJANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BARZA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BARSESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BERCIOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LINIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PISCU PIETREI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RACOVITA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RUDA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUJORENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OLTENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BOGDANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MALU ALB' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MALU VARTOP' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUNESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COASTA MARE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FIRESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RAPANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TEIUSU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TITIRECI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CAINENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CAINENII MICI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CAINENII MARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GREBLESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PRILOAGE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RAU VADULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROBESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CERNISOARA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ARMASESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GROSI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MADULARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MODOIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OBARSIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SARSANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COPACENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ULMETU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BALTENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BONDOCI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'HOTARASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VETELU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COSTESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BISTRITA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PIETRENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VARATICI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CRETENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'IZVORU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MRENESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STREMINOASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DAESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BABUESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FEDELESOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SANBOTIN' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DANICEI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEALU LAUNELE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BADENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CERETU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIRESUL' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEALU SCHEIULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DOBRESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DRAGULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GLODU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GURA CRUCILOR' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LAUNELE DE JOS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LINIA PE VALE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'UDRESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA SCHEIULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DICULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BABENI-OLTETU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COLELIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DRAGOESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUCIUMENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GEAMANA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FAURESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MILESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUNGETANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GAINESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MARCUSU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FARTATESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'AFANATA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BECSANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CATETU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CUCI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DANCAI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEJOI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DOZESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GARNICET' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GIULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GIULESTII DE SUS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MARICESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'NISIPI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RUSANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SECIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STANCULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SOTANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TANISLAVI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA URSULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FRANCESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BALUTOAIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COSANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEZROBITI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GENUNENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MANAILESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MOSTENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SURPATELE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GALICEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BRATIA DIN DEAL' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BRATIA DIN VALE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COCORU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CREMENARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEALU MARE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OSTROVENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TEIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA RAULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GHIOROIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'HERASTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MIEREA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'POIENARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STIRBESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GLAVILE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ANINOASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'JAROSTEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OLTEANCA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VOICULEASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GOLESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ALDESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BLIDARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COASTA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GIBESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GIURGIUVENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OPATESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'POENITA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TULEI-CAMPENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VATASESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GRADISTEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DIACONESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DOBRICEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OBISLAVU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STRACHINESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TURBUREA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TUTURU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA GRADISTEI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GUSOENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BURDALESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GUSOIANCA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MAGURENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SPARLENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'IONESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUCSANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DELURENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FISCALIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FOTESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GUGUIANCA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MARCEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PRODANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LALOSU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GHINDARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MOLOGESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OLTETANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PORTARESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LACUSTENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CONTEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LACUSTENII DE JOS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LACUSTENII DE SUS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LADESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CERMEGESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CHIRICESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIUMAGI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEALU CORNI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GAGENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MALDARESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PASCULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LAPUSATA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SARULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BERESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MIJATI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SCORUSU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SERBANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ZARNESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LIVEZI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PARAUSANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PARAIENII DE JOS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PARAIENII DE MIJLOC' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PARAIENII DE SUS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PLESOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TINA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LUNGESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CARCADIESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FUMURENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GANTULEI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STANESTI-LUNCA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MALAIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIUNGETU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MATEESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GRECI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TURCESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MACIUCA' l, 'Valcea' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'OVESELU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BOCSA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BOTORANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIOCANARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MACIUCENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STEFANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ZAVOIENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BALSOARA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BANTESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DIMULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'IACOVILE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MAMU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MALDARESTII DE JOS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROSOVENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TELECHESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MIHAESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BULETA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ARSANCA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GOVORA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GURISOARA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MUNTENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'NEGRENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RUGETU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SCARISOARA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STUPAREI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VULPUESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MILCOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIUTESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'IZBASESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SURICARU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TEPSENARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MITROFANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CETATEAUA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'IZVORASU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RACU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MUEREASCA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ANDREIESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FRANCESTI-COASTA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GAVANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'HOTARELE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MUEREASCA DE SUS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PRIPOARA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SUTA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'NICOLAE BALCESCU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROTARASTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CORBII DIN VALE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DOSU RAULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GALTOFANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GINERICA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LINIA HANULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MAZARARU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MANGURENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PREDESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SCHITU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SERBANEASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TUFANII' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA BALCEASCA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA VIEI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OLANU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CASA VECHE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIOBOTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DRAGIOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'NICOLESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STOICANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ORLESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'AURESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PROCOPOAIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SCAIOSI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SILEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OTESANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CARSTANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CUCESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SUB DEAL' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PAUSESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BARCANELE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUZDUGAN' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CERNELELE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PAUSESTI-OTASAU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SOLICESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PAUSESTI-MAGLASI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PIETRARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ULMETEL' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA CHEII' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VLADUCENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PERISANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BAIASU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MLACENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PODENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PRIPOARE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SPINU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SURDOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PESCEANA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LUPOAIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'NEGRAIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PIETRARII DE SUS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CURTEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FIRIJBA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MEIENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'URSI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PRUNDENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BARBUCENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CALINA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ZAVIDENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BALOTA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BLANOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BRADU-CLOCOTICI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GRUIU LUPULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TUTULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BAIASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BAJENARI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BARBARIGENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIOCALTEI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CUENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FRASINA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PISCU SCOARTEI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RAPA CARAMIZII' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SAIOCI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROSIILE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BALACIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CHERASTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'HOTAROAIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LUPUIESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PASAREI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PERTESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PLESESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RATALESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ZGUBEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'RUNCU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CALIGI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GROPENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SNAMANA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SURPATI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA BABEI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VARATECI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SALATRUCEL' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PATESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SCUNDU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'AVRAMESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BLEJANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CRANGU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SINESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIUCHETI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEALU BISERICII' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MIJLOCU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'URZICA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SLATIOARA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MOGESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'COASTA CERBULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MILOSTEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BARCANESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIOPONESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CUCULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GARNICETU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'LINIA DEALULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SUIESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA LUNGA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VARLENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BARLOGU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUDURASTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DELENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DOBRICENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GRUIERI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GRUIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MOGOSESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'NEGHINESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PISCU MARE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SUSENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ZMEURATU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STOILESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BALOMIREASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BARSOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BULAGEI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GHIOBESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'GIUROIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'IZVORU RECE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MALU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'NETESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OBOGENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VLADULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STROESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIRESU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DIANU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OBROCESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'POJOGI-CERNA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SUTESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BOROSESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MAZILI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VERDEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SIRINEASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ARICIOAIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIORASTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SLAVITESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA ALUNISULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CONDOIESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DOBRUSA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SUSANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STOICULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'USUREI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TETOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BAROIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUDELE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MANEASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'NENCIULESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TEPESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TITESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BRATOVESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CUCOIU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TOMSANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BALTATENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CHICENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FOLESTII DE JOS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FOLESTII DE SUS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MIRESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VAIDEENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CERNA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CORNET' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MARITA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BATASANI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DRAGANU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MARGINENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PIETROASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VLADESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FUNDATURA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PLEASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'PRIPORU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TRUNDIN' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VOICESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'TIGHINA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VOICESTII DIN VALE' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VOINEASA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA MACESULUI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VOINESITA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ZATRENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'BUTANU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'CIORTESTI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEALU GLAMEIA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'DEALU VALENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MANICEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'MECEA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'OLTETU' l, 'Valcea' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'SASCIOARA' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'STANOMIRU' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'VALEA VALENI' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'ZATRENII DE SUS' l, 'Valcea' j FROM rdb$database
UNION ALL SELECT 'FOCSANI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MANDRESTI-MOLDOVA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MANDRESTI-MUNTENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ADJUD' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ADJUDU VECHI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BURCIOAIA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SISCANI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MARASESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CALIMANESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'HARET' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MODRUZENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PADURENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SIRETU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TISITA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ODOBESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'UNIREA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PANCIU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CRUCEA DE JOS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CRUCEA DE SUS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'NEICU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SATU NOU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ANDREIASU DE JOS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ANDREIASU DE SUS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ARSITA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'FETIG' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'HOTARU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RACHITASU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TITILA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BALESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BARSESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TOPESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BILIESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BOGHESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BICHESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BOGHESTII DE SUS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CHITCANI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'IUGANI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PLACINTENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PLESESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PRISECANI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TABUCESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BOLOTESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GAGESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'IVANCESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PIETROASA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PUTNA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VITANESTII DE SUB MAGURA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BORDESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BORDESTII DE JOS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BROSTENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ARVA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PITULUSA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CAMPINEANCA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VALCELE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CAMPURI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'FETESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GURA VAII' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ROTILESTII MARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ROTILESTII MICI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CARLIGELE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BLIDARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BONTESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DALHAUTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CHIOJDENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CATAUTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LOJNITA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LUNCILE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MARACINI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PODURILE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SECIU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TULBUREA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CIORASTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CODRESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MIHALCENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SALCIA NOUA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SALCIA VECHE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SPATAREASA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CORBITA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SERBANESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BUDA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'IZVOARELE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LARGASENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'OCHESESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RADACINESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TUTU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VALCELELE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'COTESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BUDESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GOLESTII DE SUS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VALEA COTESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DUMBRAVENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ALEXANDRU VLAHUTA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CANDESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DRAGOSLOVENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DUMITRESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BICESTII DE JOS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BICESTII DE SUS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DUMITRESTII DE SUS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DUMITRESTII-FATA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GALOIESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LASTUNI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LUPOAIA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MOTNAU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'POIENITA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ROSCARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SIMINOC' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TINOASA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TRESTIA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VALEA MICA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'FITIONESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CIOLANESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GHIMICESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'HOLBANESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MANASTIOARA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GAROAFA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BIZIGHESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CIUSLEA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DOAGA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'FAUREI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PRECISTANU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RACHITOSU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'STRAJESCU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GOLESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CEARDAC' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GOLOGANU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GUGESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'OREAVU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GURA CALITEI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BALANESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'COCOSARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DEALUL LUNG' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GROAPA TUFEI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LACU LUI BABAN' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PLOPU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'POENILE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RASCA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SOTARCARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'HOMOCEA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'COSTISA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LESPEZI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'JARISTEA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SCANTEIA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VARSATURA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'JITIA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CERBU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DEALU SARII' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'JITIA DE JOS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MAGURA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MAICANESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BELCIUGELE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RAMNICENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA BOTESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'STUPINA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TATARU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MERA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LIVADA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MILCOVEL' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ROSIOARA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VULCANEASA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MILCOVUL' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LAMOTESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MOVILITA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DIOCHETI-REDIU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'FRECATEI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TROTUSANU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VALENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'NANESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CALIENII NOI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CALIENII VECHI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'NARUJA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PODU NARUJEI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PODU STOICA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'REBEGARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'NEGRILESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'NEREJU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BRADACESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CHIRICANI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'NEREJU MIC' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SAHASTRU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'NISTORESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BATCARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BRADETU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'FAGETU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PODU SCHIOPULUI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ROMANESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'UNGURENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VALEA NEAGRA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VETRESTI-HERASTRAU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'OBREJITA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PALTIN' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GHEBARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PRAHUDA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TEPA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VALCANI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PAULESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'HAULISCA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PAUNESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VIISOARA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PLOSCUTENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ARGEA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'POIANA CRISTEI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DEALU CUCULUI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MAHRIU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ODOBASCA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PETREANU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PODU LACULUI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TARATU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'POPESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TERCHESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PUFESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CIORANI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DOMNESTI-SAT' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DOMNESTI-TARG' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RACOASA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GOGOIU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MARASTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VARNITA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VERDEA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RASTOACA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'REGHIU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'FARCAS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'JGHEABURI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PISCU REGHIULUI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RAIUTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SINDRILARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'URSOAIA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VALEA MILCOVULUI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RUGINESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ANGHELESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'COPACESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SIHLEA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BOGZA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CAIATA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VOETIN' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA BRADULUI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CORNETU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'COROTENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LIESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'OLARENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VALEA BECIULUI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SLOBOZIA CIORASTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'ARMENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'JILISTE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SOVEJA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RUCARENI' l, 'Vrancea' j FROM rdb$database);
INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (SELECT 'SPULBER' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CARSOCHESTI-CORABITA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MORARESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PAVALARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TOJANII DE JOS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TOJANII DE SUS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TIPAU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'STRAOANE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MUNCELU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'REPEDEA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SURAIA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TANASOAIA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CALIMANEASA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'COSTISA DE SUS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'COVRAG' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'FELDIOARA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GALBENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VLADNICU DE JOS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VLADNICU DE SUS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TATARANU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BORDEASCA NOUA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BORDEASCA VECHE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MARTINESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VAJAITOAREA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TAMBOESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SLIMNIC' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TRESTIENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TULNICI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'COZA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'GRESU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LEPSA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TIFESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BATINESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'CLIPICESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'IGESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'OLESESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PATRASCANI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SARBI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VITANESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'URECHESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VALEA SARII' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'COLACU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MATACINA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PODURI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PRISACA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VANATORI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BALTA RATEI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'JORASTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MIRCESTII NOI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MIRCESTII VECHI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PETRESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RADULESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VARTESCOIU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BECIU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'FARAOANELE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'OLTENI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RAMNICEANCA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VIDRA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BURCA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'IRESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'RUGET' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SCAFARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SERBESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TICHIRIS' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VOLOSCANI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VINTILEASCA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BAHNELE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'DUPA MAGURA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'NECULELE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'POIANA STOICHII' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'TANASARI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VIZANTEA-LIVEZI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'LIVEZILE' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MESTEACANU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PISCU RADULUI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VIZANTEA MANASTIREASCA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VIZANTEA RAZASEASCA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VRANCIOAIA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BODESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MUNCEI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'PLOSTINA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'POIANA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'SPINESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VULTURU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BOTARLAU' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'HANGULESTI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'MALURI' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'VADU ROSCA' l, 'Vrancea' j FROM rdb$database
UNION ALL SELECT 'BUCURESTI' l, 'Bucuresti' j FROM rdb$database
UNION ALL SELECT 'BUCURESTI SECTORUL 1' l, 'Bucuresti' j FROM rdb$database
UNION ALL SELECT 'BUCURESTI SECTORUL 2' l, 'Bucuresti' j FROM rdb$database
UNION ALL SELECT 'BUCURESTI SECTORUL 3' l, 'Bucuresti' j FROM rdb$database
UNION ALL SELECT 'BUCURESTI SECTORUL 4' l, 'Bucuresti' j FROM rdb$database
UNION ALL SELECT 'BUCURESTI SECTORUL 5' l, 'Bucuresti' j FROM rdb$database
UNION ALL SELECT 'BUCURESTI SECTORUL 6' l, 'Bucuresti' j FROM rdb$database);
