-- Tarvelo database: documents, partners, catalogue, users and reference tables.
-- Loaded into a new, empty "date.fdb" (UTF8, dialect 3). Texts are VARCHAR (CHAR comes back padded).

-- Generators
CREATE GENERATOR SEQ_FACTURI_ID;
CREATE GENERATOR SEQ_CHITANTE_ID;
CREATE GENERATOR SEQ_CLIENTI_ID;
CREATE GENERATOR SEQ_FURNIZORI_ID;
CREATE GENERATOR SEQ_DELEGATI_ID;
CREATE GENERATOR SEQ_PRODUSE_ID;
CREATE GENERATOR SEQ_MONEZI_ID;
CREATE GENERATOR SEQ_FACTURIPRODUSE_ID;
CREATE GENERATOR SEQ_RESTRICTII_ID;
CREATE GENERATOR GEN_FACTURIPRODUSESTOC_ID;
CREATE GENERATOR GEN_FACTURIPENALIZARI_ID;
CREATE GENERATOR GEN_FACTURIPERIODICE_ID;
CREATE GENERATOR GEN_PLANIFICARIPERIODICE_ID;
CREATE GENERATOR GEN_SUSPENDARIPERIODICE_ID;
CREATE GENERATOR GEN_FACTURIPERIODICEEMISE_ID;
CREATE GENERATOR GEN_PLATI_ID;
CREATE GENERATOR GEN_PLATIFACTURI_ID;
CREATE GENERATOR GEN_TIPURIDOCPLATI_ID;
CREATE GENERATOR GEN_SERII_ID;
CREATE GENERATOR GEN_STOC_ID;
CREATE GENERATOR GEN_PRETURIDIFERENTIATE_ID;
CREATE GENERATOR GEN_COTETVA_ID;
CREATE GENERATOR GEN_EXPLICATIITVA_ID;
CREATE GENERATOR GEN_MODELEMAIL_ID;
CREATE GENERATOR GEN_UTILIZATORI_ID;
CREATE GENERATOR GEN_BLOCARI_ID;

-- Documents of every firm and kind
CREATE TABLE facturi (
  id INTEGER NOT NULL PRIMARY KEY,
  idimport INTEGER,
  idmodelemail INTEGER,
  penalizari NUMERIC(9,4) DEFAULT 0,
  aretva SMALLINT DEFAULT 0,
  incasat NUMERIC(15,2) DEFAULT 0,
  alteinfo VARCHAR(2417) DEFAULT '',  -- the window's 2400 and the "TVA la incasare" line
  avizfacturat INTEGER DEFAULT 0,
  observatii VARCHAR(500) DEFAULT '',
  tip SMALLINT NOT NULL,
  idclient INTEGER,
  idfurnizor INTEGER NOT NULL,
  numar INTEGER,
  data DATE,
  cotatva NUMERIC(9,2) DEFAULT 0,
  scadenta DATE,
  totalvaloare NUMERIC(15,2) DEFAULT 0,
  totaltva NUMERIC(15,2) DEFAULT 0,
  expedieredata DATE,
  iddelegat INTEGER,
  discountprocent NUMERIC(9,4) DEFAULT 0,
  discountvaloare NUMERIC(15,2) DEFAULT 0,
  discounttva NUMERIC(15,2) DEFAULT 0,
  modplata VARCHAR(50) DEFAULT '',
  contract VARCHAR(100) DEFAULT '',
  intocmitnume VARCHAR(100) DEFAULT '',
  intocmitcnp VARCHAR(20) DEFAULT '',
  anulat SMALLINT DEFAULT 0,
  idmoneda INTEGER,
  curs NUMERIC(18,6) DEFAULT 1,
  serie VARCHAR(20) DEFAULT '',
  nrprovenienta INTEGER,
  dataprovenienta DATE,
  idgestiune INTEGER,
  precizie SMALLINT DEFAULT 2,
  idprovenienta INTEGER
);
CREATE INDEX ix_facturi_furnizor ON facturi (idfurnizor, tip, data);
CREATE INDEX ix_facturi_client ON facturi (idclient);
-- the document list: a firm's documents newest first
CREATE DESCENDING INDEX ix_facturi_lista ON facturi (idfurnizor, data, numar);
-- the list's currency box: whether a firm has documents in a currency, without reading them
CREATE INDEX ix_facturi_moneda ON facturi (idfurnizor, idmoneda);
-- the list's number box: a firm's documents of one number, without walking the list's index
CREATE INDEX ix_facturi_numere ON facturi (idfurnizor, numar);
-- the payments window: an imported order's invoices, and every client of them, without walking the firm's
CREATE INDEX ix_facturi_import ON facturi (idimport, idfurnizor);
-- one number per firm, numbering family (invoices 1,2,4; proformas; delivery notes), series and year;
-- a document without a series is in no numbering
CREATE UNIQUE INDEX ux_facturi_numar ON facturi COMPUTED BY
  (IIF(tip IN (1, 2, 4), 1, IIF(tip = 3, 3, IIF(tip = 5, 5, NULL))) || '|' || idfurnizor || '|' || NULLIF(serie, '') || '|' ||
   EXTRACT(YEAR FROM data) || '|' || numar);

-- the row a registration updates first, so two never number one firm's series at once; `nrmaxim` the highest number
-- registered in it (a proforma's: the firm's proforma counter is the highest of its rows and furnizori.nrmaxproforma)
CREATE TABLE numerotare (
  idfurnizor INTEGER NOT NULL,
  familie SMALLINT NOT NULL,
  serie VARCHAR(20) NOT NULL,
  nrmaxim INTEGER,
  PRIMARY KEY (idfurnizor, familie, serie)
);

CREATE TABLE facturiproduse (
  id INTEGER NOT NULL PRIMARY KEY,
  idfactura INTEGER NOT NULL,
  nrcrt INTEGER,
  produsdenumire VARCHAR(500) DEFAULT '',
  codprodus VARCHAR(50) DEFAULT '',
  tipprodus SMALLINT DEFAULT 0,
  produsum VARCHAR(20) DEFAULT '',
  cantitate NUMERIC(18,6) DEFAULT 0,
  pret NUMERIC(18,6) DEFAULT 0,
  tva NUMERIC(18,6) DEFAULT 0,
  cotatva NUMERIC(9,2) DEFAULT 0,
  idexplicatietva INTEGER,
  idimport INTEGER,
  idprodus INTEGER
);
CREATE INDEX ix_facturiproduse_factura ON facturiproduse (idfactura);
CREATE INDEX ix_facturiproduse_cod ON facturiproduse (codprodus);

CREATE TABLE facturiprodusestoc (
  id INTEGER NOT NULL PRIMARY KEY,
  idfactura INTEGER NOT NULL,
  idprodus INTEGER,
  cantitate NUMERIC(18,6) DEFAULT 0,
  pretachizitie NUMERIC(18,6) DEFAULT 0,
  pretstoc NUMERIC(18,6) DEFAULT 0
);
CREATE INDEX ix_facturiprodusestoc_factura ON facturiprodusestoc (idfactura);
CREATE INDEX ix_facturiprodusestoc_produs ON facturiprodusestoc (idprodus);

CREATE TABLE facturipenalizari (
  id INTEGER NOT NULL PRIMARY KEY,
  idfactura INTEGER NOT NULL
);
CREATE INDEX ix_facturipenalizari_factura ON facturipenalizari (idfactura);
-- the writes a command committed, by the key it sent with them: after a lost connection the program finds out
-- whether its write was stored (rows older than 30 days are purged by the writes)
CREATE TABLE scriericonfirmate (
  cheie VARCHAR(36) NOT NULL PRIMARY KEY,
  data TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
  idfactura INTEGER,
  idchitanta INTEGER,
  idplata INTEGER,
  serie VARCHAR(20),
  numar VARCHAR(50),
  -- the write's content without the number its series gives it: the same payment, receipt or document sent again
  -- as new is asked about before it is stored a second time
  amprenta VARCHAR(64),
  -- 1: the key claimed after a lost answer as never stored, so a commit still on its way fails on it
  nescrisa SMALLINT
);
CREATE INDEX ix_scriericonfirmate_data ON scriericonfirmate (data);
CREATE INDEX ix_scriericonfirmate_amprenta ON scriericonfirmate (amprenta);
-- a stored payment or receipt found again in the journal: whether it was stored in the last day
CREATE INDEX ix_scriericonfirmate_plata ON scriericonfirmate (idplata);
CREATE INDEX ix_scriericonfirmate_chitanta ON scriericonfirmate (idchitanta);
-- the meeting point of a collection's writes: each writes the row of its identity without who pays (kept, its time
-- renewed) before it looks for the same collection stored, so a desk sending it meets a row another desk changed and
-- runs again in a view that sees what that desk stored; rows of over a day are purged (the check looks back one day)
CREATE TABLE amprenteincasari (
  amprenta VARCHAR(64) NOT NULL PRIMARY KEY,
  data TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL
);
-- the penalty run's claim: one penalty invoice per firm, client, currency and day, whichever workstation first
CREATE TABLE penalizarizilnice (
  idfurnizor INTEGER NOT NULL,
  idclient INTEGER NOT NULL,
  idmoneda INTEGER NOT NULL,
  data DATE NOT NULL,
  PRIMARY KEY (idfurnizor, idclient, idmoneda, data)
);

CREATE TABLE facturiperiodice (
  id INTEGER NOT NULL PRIMARY KEY,
  idfactura INTEGER NOT NULL,
  zilescadenta INTEGER DEFAULT 0,
  datainitiala DATE,
  datafinala DATE,
  idmonedaemitere INTEGER,
  tipfactura SMALLINT DEFAULT 1
);
CREATE INDEX ix_facturiperiodice_factura ON facturiperiodice (idfactura);

CREATE TABLE planificariperiodice (
  id INTEGER NOT NULL PRIMARY KEY,
  luna INTEGER,
  zi INTEGER,
  idfactura INTEGER NOT NULL,
  dataurm DATE
);
CREATE INDEX ix_planificariperiodice_factura ON planificariperiodice (idfactura);

CREATE TABLE suspendariperiodice (
  id INTEGER NOT NULL PRIMARY KEY,
  idfactura INTEGER NOT NULL,
  datainit DATE,
  datafinala DATE,
  explicatie VARCHAR(200) DEFAULT ''
);
CREATE INDEX ix_suspendariperiodice_factura ON suspendariperiodice (idfactura);

CREATE TABLE facturiperiodiceemise (
  id INTEGER NOT NULL PRIMARY KEY,
  idfactura INTEGER,
  idfacturaperiodica INTEGER
);
CREATE INDEX ix_fpemise_factura ON facturiperiodiceemise (idfactura);
CREATE INDEX ix_fpemise_periodica ON facturiperiodiceemise (idfacturaperiodica);

-- Money collected
CREATE TABLE chitante (
  id INTEGER NOT NULL PRIMARY KEY,
  idclient INTEGER,
  numar INTEGER,
  data DATE,
  dela VARCHAR(200) DEFAULT '',
  adresa VARCHAR(300) DEFAULT '',
  suma NUMERIC(15,2) DEFAULT 0,
  reprezentand VARCHAR(8191) DEFAULT '',
  idfurnizor INTEGER NOT NULL,
  anulat SMALLINT DEFAULT 0,
  -- never "none": a receipt is in a currency (a row written without it takes 1, a new database's RON)
  idmoneda INTEGER DEFAULT 1 NOT NULL,
  serie VARCHAR(20) DEFAULT '',
  idplata INTEGER
);
CREATE INDEX ix_chitante_furnizor ON chitante (idfurnizor, data);
-- The same-collection check's candidates: the firm's receipts of a date and amount.
CREATE INDEX ix_chitante_identitate ON chitante (idfurnizor, data, suma);

CREATE TABLE chitantefacturi (
  idfactura INTEGER NOT NULL,
  idchitanta INTEGER NOT NULL
);
CREATE INDEX ix_chitantefacturi_factura ON chitantefacturi (idfactura);
CREATE INDEX ix_chitantefacturi_chitanta ON chitantefacturi (idchitanta);

CREATE TABLE plati (
  id INTEGER NOT NULL PRIMARY KEY,
  numar VARCHAR(50) DEFAULT '',
  data DATE,
  suma NUMERIC(15,2) DEFAULT 0,
  document INTEGER,
  idfurnizor INTEGER NOT NULL,
  idmoneda INTEGER,
  -- the client the collection was typed for (the client box's): its repeat is found by it after its invoice moved
  idclient INTEGER
);
CREATE INDEX ix_plati_furnizor ON plati (idfurnizor);
-- the firm's payments of one date and amount: a collection compared with those stored before it
CREATE INDEX ix_plati_identitate ON plati (idfurnizor, data, suma);

CREATE TABLE platifacturi (
  id INTEGER NOT NULL PRIMARY KEY,
  idplata INTEGER NOT NULL,
  idfactura INTEGER NOT NULL,
  suma NUMERIC(15,2) DEFAULT 0
);
CREATE INDEX ix_platifacturi_plata ON platifacturi (idplata);
CREATE INDEX ix_platifacturi_factura ON platifacturi (idfactura);

CREATE TABLE tipuridocplati (
  id INTEGER NOT NULL PRIMARY KEY,
  denumire VARCHAR(100) DEFAULT ''
);

CREATE TABLE serii (
  id INTEGER NOT NULL PRIMARY KEY,
  serie VARCHAR(20) DEFAULT '',
  tipdocument SMALLINT,
  idfurnizor INTEGER NOT NULL
);
CREATE INDEX ix_serii_furnizor ON serii (idfurnizor, tipdocument);
-- one firm, kind and series is stored once, whichever workstation adds it
CREATE UNIQUE INDEX ux_serii_furnizor_tip_serie ON serii (idfurnizor, tipdocument, serie);

CREATE TABLE stoc (
  id INTEGER NOT NULL PRIMARY KEY,
  idgestiune INTEGER,
  cantitate NUMERIC(18,6) DEFAULT 0,
  pretstoc NUMERIC(18,6) DEFAULT 0,
  pretachizitie NUMERIC(18,6) DEFAULT 0,
  dataintrare DATE,
  idprodus INTEGER,
  tva NUMERIC(18,6)
);
CREATE INDEX ix_stoc_produs ON stoc (idprodus, idgestiune, dataintrare);

-- Partners
CREATE TABLE clienti (
  id INTEGER NOT NULL PRIMARY KEY,
  denumire VARCHAR(200) DEFAULT '',
  cif VARCHAR(30) DEFAULT '',
  nrregcom VARCHAR(30) DEFAULT '',
  tara VARCHAR(50) DEFAULT '',
  sediu VARCHAR(250) DEFAULT '',
  punctlucru VARCHAR(150) DEFAULT '',
  judet VARCHAR(50) DEFAULT '',
  banca VARCHAR(100) DEFAULT '',
  cont VARCHAR(50) DEFAULT '',
  persoanacontact VARCHAR(100) DEFAULT '',
  telefon VARCHAR(50) DEFAULT '',
  fax VARCHAR(50) DEFAULT '',
  altedate VARCHAR(500) DEFAULT '',
  adresacorespondenta VARCHAR(250) DEFAULT '',
  email VARCHAR(100) DEFAULT '',
  pf SMALLINT DEFAULT 0,
  platitortva SMALLINT DEFAULT 0,
  idfurnizor INTEGER,
  idimport INTEGER
);
CREATE INDEX ix_clienti_furnizor ON clienti (idfurnizor);
CREATE INDEX ix_clienti_denumire ON clienti (denumire);
CREATE INDEX ix_clienti_cif ON clienti (cif);
-- The meeting point of two desks adding a client: each add takes the row of its name (camp 1) and of its fiscal code
-- (camp 2), kept for good, before it counts the clients that share either, so the later desk sees the earlier one's.
CREATE TABLE cheiclienti (
  camp SMALLINT NOT NULL,
  cheie VARCHAR(200) NOT NULL,
  PRIMARY KEY (camp, cheie)
);

-- The warnings a start still owes the operator, by code: an upgrade step that keeps rows against a rule writes its
-- code in its own transaction, and each start gives the warning and deletes the row (modUpdateBd::avertizariPornire).
CREATE TABLE avertizaripornire (
  cod VARCHAR(31) NOT NULL PRIMARY KEY
);
-- The products and receipts an older release stored with no currency, given the base currency by the upgrade: named
-- by the start that gives the warning "MONEDA", which empties the list (modUpdateBd::avertizeazaMonedaCompletata).
CREATE TABLE monedacompletata (
  tabel VARCHAR(10) NOT NULL,
  id INTEGER NOT NULL,
  PRIMARY KEY (tabel, id)
);

CREATE TABLE furnizori (
  id INTEGER NOT NULL PRIMARY KEY,
  denumire VARCHAR(200) DEFAULT '',
  cif VARCHAR(30) DEFAULT '',
  nrregcom VARCHAR(30) DEFAULT '',
  sediu VARCHAR(250) DEFAULT '',
  punctlucru VARCHAR(250) DEFAULT '',
  banca VARCHAR(100) DEFAULT '',
  cont VARCHAR(50) DEFAULT '',
  telefon VARCHAR(50) DEFAULT '',
  fax VARCHAR(50) DEFAULT '',
  email VARCHAR(100) DEFAULT '',
  paginaweb VARCHAR(100) DEFAULT '',
  altedate VARCHAR(500) DEFAULT '',
  platitortva SMALLINT DEFAULT 0,
  tvalaincasare SMALLINT DEFAULT 0,
  seriefacturi VARCHAR(20) DEFAULT '',
  serieproforme VARCHAR(20) DEFAULT '',
  serieavize VARCHAR(20) DEFAULT '',
  seriechitante VARCHAR(20) DEFAULT '',
  intocmitnume VARCHAR(100) DEFAULT '',
  intocmitcnp VARCHAR(20) DEFAULT '',
  nrmaxproforma INTEGER DEFAULT 0,
  capitalsocial NUMERIC(18,2) DEFAULT 0,
  adresacorespondenta VARCHAR(250) DEFAULT '',
  antet BLOB SUB_TYPE 0,
  fundal BLOB SUB_TYPE 0,
  nrmaxbon INTEGER DEFAULT 0
);

CREATE TABLE delegati (
  id INTEGER NOT NULL PRIMARY KEY,
  idclient INTEGER,
  nume VARCHAR(100) DEFAULT '',
  biseria VARCHAR(10) DEFAULT '',
  binumar VARCHAR(20) DEFAULT '',
  mijloctransport VARCHAR(50) DEFAULT '',
  "GLOBAL" SMALLINT DEFAULT 0
);
CREATE INDEX ix_delegati_client ON delegati (idclient);

-- Catalogue
CREATE TABLE produse (
  id INTEGER NOT NULL PRIMARY KEY,
  tip SMALLINT DEFAULT 0,
  denumire VARCHAR(300) DEFAULT '',
  cod VARCHAR(50),
  um VARCHAR(20) DEFAULT '',
  pret NUMERIC(18,6) DEFAULT 0,
  -- never "none": a product is priced in a currency (a row written without it takes 1, a new database's RON)
  idmoneda INTEGER DEFAULT 1 NOT NULL,
  cotatva NUMERIC(9,2) DEFAULT 0,
  idexplicatietva INTEGER,
  cont VARCHAR(30) DEFAULT '',
  procenttaxa NUMERIC(9,4),
  dublura SMALLINT
);
CREATE INDEX ix_produse_denumire ON produse (denumire);
CREATE INDEX ix_produse_cod ON produse (cod);
-- One product per code (any number without one). `dublura` is set only on a row an older release stored with the code
-- of an earlier row: kept, out of the rule, until its code changes (produse_dublura_bu).
CREATE UNIQUE INDEX ux_produse_cod ON produse COMPUTED BY (iif(dublura IS NULL, nullif(cod, ''), NULL));

CREATE TABLE preturidiferentiate (
  id INTEGER NOT NULL PRIMARY KEY,
  idclient INTEGER NOT NULL,
  idprodus INTEGER NOT NULL,
  idmoneda INTEGER,
  pret NUMERIC(18,6) DEFAULT 0
);
CREATE INDEX ix_preturidif_client ON preturidiferentiate (idclient, idprodus);

CREATE TABLE monezi (
  idmoneda INTEGER NOT NULL PRIMARY KEY,
  nume VARCHAR(10) DEFAULT '',
  curs NUMERIC(18,6) DEFAULT 1,
  dublura SMALLINT
);
-- One currency per name, whatever its case; `dublura` as for the products' codes.
CREATE UNIQUE INDEX ux_monezi_nume ON monezi COMPUTED BY (iif(dublura IS NULL, upper(nume), NULL));

CREATE TABLE cotetva (
  id INTEGER NOT NULL PRIMARY KEY,
  cota NUMERIC(9,2) NOT NULL
);

CREATE TABLE explicatiitva (
  id INTEGER NOT NULL PRIMARY KEY,
  denumire VARCHAR(500) DEFAULT ''
);

CREATE TABLE modelemail (
  id INTEGER NOT NULL PRIMARY KEY,
  nume VARCHAR(100) DEFAULT '',
  sursa VARCHAR(200) DEFAULT '',
  destinatie VARCHAR(500) DEFAULT '',
  subiect VARCHAR(300) DEFAULT '',
  text BLOB SUB_TYPE TEXT
);

-- Users, locks, change protection
CREATE TABLE utilizatori (
  id INTEGER NOT NULL PRIMARY KEY,
  numeutilizator VARCHAR(50) DEFAULT '',
  parola VARCHAR(200),
  nume VARCHAR(100) DEFAULT '',
  cnp VARCHAR(20) DEFAULT '',
  dublura SMALLINT
);
-- One user per user name (as the log-in compares it); `dublura` as for the products' codes.
CREATE UNIQUE INDEX ux_utilizatori_nume ON utilizatori COMPUTED BY (iif(dublura IS NULL, numeutilizator, NULL));

CREATE TABLE blocari (
  id INTEGER NOT NULL PRIMARY KEY,
  idutilizator INTEGER NOT NULL,
  idoperand INTEGER NOT NULL,
  data TIMESTAMP,
  idoperatie SMALLINT NOT NULL,
  preluare SMALLINT
);
CREATE INDEX ix_blocari_operand ON blocari (idoperatie, idoperand);
-- The first row of a lock carries preluare = 1 (renewals NULL): two workstations taking the same
-- record at once collide here, so only one gets the lock.
CREATE UNIQUE INDEX ux_blocari_preluare ON blocari COMPUTED BY
  (IIF(preluare = 1, CAST(idoperatie AS BIGINT) * 4294967296 + idoperand, NULL));

CREATE TABLE restrictii (
  id INTEGER NOT NULL PRIMARY KEY,
  parola VARCHAR(200),
  activ SMALLINT DEFAULT 0,
  modificare SMALLINT DEFAULT 0,
  stergere SMALLINT DEFAULT 0
);

CREATE TABLE software (
  versiunebd VARCHAR(20),
  versiunebdgestiune VARCHAR(10) CHARACTER SET ASCII
);

-- Seeded reference tables, read only
CREATE TABLE traduceri (
  nume VARCHAR(200) NOT NULL,
  nrlimba SMALLINT NOT NULL,
  traducere VARCHAR(500) DEFAULT ''
);
CREATE INDEX ix_traduceri_nume ON traduceri (nume, nrlimba);

CREATE TABLE siruta (
  localitate VARCHAR(100) NOT NULL,
  judet VARCHAR(50) DEFAULT ''
);

-- Upper-cased copy of the client names without their diacritics (cheie_cautare), as bytes, for the
-- substring search of the client boxes and the client list: scanning the wide clienti rows costs several
-- times more. Kept by the triggers below.
CREATE TABLE clienticautare (
  id INTEGER NOT NULL PRIMARY KEY,
  idfurnizor INTEGER,
  cheie VARCHAR(800) CHARACTER SET OCTETS
);
CREATE INDEX ix_clienticautare_furnizor ON clienticautare (idfurnizor);

-- Upper-cased copies of the product names and codes, as bytes, for the substring search of the product
-- boxes: scanning the wide produse rows costs several times more. Kept by the triggers below.
CREATE TABLE produsecautare (
  id INTEGER NOT NULL PRIMARY KEY,
  cheiedenumire VARCHAR(1200) CHARACTER SET OCTETS,
  cheiecod VARCHAR(200) CHARACTER SET OCTETS
);

-- The substring index of the search copies: each key's distinct byte trigrams (trigrame_cheie) as integers,
-- so a search reads the rows holding its rarest trigram instead of every key. Clients: every trigram of the
-- name. Products: the trigrams starting at every other byte of the name (trigram * 2) and of the code
-- (trigram * 2 + 1), half the rows of a large catalogue; a text of 4 bytes or more still holds one of them
-- wherever it lies. A product's row also holds the key of its column, up to 40 bytes: a search tests the rows it
-- reads without looking up each one's copy. A longer key is left null and read from the copy: a key has a row for
-- every other byte, so keeping it whole on each would make a name's rows grow with the square of its length.
-- Kept by the triggers below.
CREATE TABLE clienticautaretrigrame (
  trigrama INTEGER NOT NULL,
  idfurnizor INTEGER,
  id INTEGER NOT NULL
);
CREATE INDEX ix_clienticautaretrigrame ON clienticautaretrigrame (trigrama, idfurnizor, id);

CREATE TABLE produsecautaretrigrame (
  trigrama INTEGER NOT NULL,
  id INTEGER NOT NULL,
  cheie VARCHAR(1200) CHARACTER SET OCTETS
);
CREATE INDEX ix_produsecautaretrigrame ON produsecautaretrigrame (trigrama, id);

SET TERM ^ ;
-- The search key of a client name: upper case, the accented letters as their plain letter ("Ș" and "ş"
-- as "S"). The program folds the typed text with the same two lists.
CREATE FUNCTION cheie_cautare (t VARCHAR(200)) RETURNS VARCHAR(800) CHARACTER SET OCTETS
AS
DECLARE s VARCHAR(200);
DECLARE r VARCHAR(200) = '';
DECLARE c VARCHAR(1);
DECLARE p INTEGER;
DECLARE i INTEGER = 1;
DECLARE n INTEGER;
BEGIN
  s = UPPER(COALESCE(t, ''));
  n = CHAR_LENGTH(s);
  IF (OCTET_LENGTH(s) = n) THEN RETURN CAST(s AS VARCHAR(800) CHARACTER SET OCTETS);
  WHILE (i <= n) DO
  BEGIN
    c = SUBSTRING(s FROM i FOR 1);
    p = POSITION(c IN 'ăĂâÂáÁàÀäÄãÃåÅąĄçÇćĆčČďĎđĐéÉèÈêÊëËęĘěĚğĞîÎíÍìÌïÏłŁñÑńŃňŇóÓòÒôÔõÕöÖőŐřŘșȘşŞšŠśŚțȚţŢťŤúÚùÙûÛüÜűŰůŮýÝÿŸžŽźŹżŻ');
    IF (p > 0) THEN c = SUBSTRING('AAAAAAAAAAAAAAAACCCCCCDDDDEEEEEEEEEEEEGGIIIIIIIILLNNNNNNOOOOOOOOOOOORRSSSSSSSSTTTTTTUUUUUUUUUUUUYYYYZZZZZZ' FROM p FOR 1);
    r = r || c;
    i = i + 1;
  END
  RETURN CAST(r AS VARCHAR(800) CHARACTER SET OCTETS);
END^

-- The distinct trigrams of a search key starting at bytes 1, 1 + pas, 1 + 2 * pas ..., each as
-- b1 * 65536 + b2 * 256 + b3 (the program reads a typed text's trigrams the same way).
CREATE PROCEDURE trigrame_cheie (cheie VARCHAR(1200) CHARACTER SET OCTETS, pas SMALLINT)
RETURNS (trigrama INTEGER)
AS
DECLARE i INTEGER = 3;
DECLARE n INTEGER;
DECLARE p INTEGER;
BEGIN
  n = OCTET_LENGTH(cheie);
  IF (n < 3) THEN EXIT;
  trigrama = ASCII_VAL(SUBSTRING(cheie FROM 1 FOR 1)) * 256 + ASCII_VAL(SUBSTRING(cheie FROM 2 FOR 1));
  WHILE (i <= n) DO
  BEGIN
    trigrama = MOD(trigrama, 65536) * 256 + ASCII_VAL(SUBSTRING(cheie FROM i FOR 1));
    IF (MOD(i - 3, pas) = 0) THEN
    BEGIN
      -- given once: only when no earlier kept start holds the same three bytes
      p = POSITION(SUBSTRING(cheie FROM i - 2 FOR 3), cheie);
      WHILE (p < i - 2 AND MOD(p - 1, pas) <> 0) DO
        p = POSITION(SUBSTRING(cheie FROM i - 2 FOR 3), cheie, p + 1);
      IF (p = i - 2) THEN SUSPEND;
    END
    i = i + 1;
  END
END^
SET TERM ; ^

-- Keys assigned by the database on insert
SET TERM ^ ;
CREATE TRIGGER facturi_bi FOR facturi ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(SEQ_FACTURI_ID, 1);
END^
CREATE TRIGGER chitante_bi FOR chitante ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(SEQ_CHITANTE_ID, 1);
END^
CREATE TRIGGER clienti_bi FOR clienti ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(SEQ_CLIENTI_ID, 1);
END^
CREATE TRIGGER furnizori_bi FOR furnizori ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(SEQ_FURNIZORI_ID, 1);
END^
CREATE TRIGGER delegati_bi FOR delegati ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(SEQ_DELEGATI_ID, 1);
END^
CREATE TRIGGER produse_bi FOR produse ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(SEQ_PRODUSE_ID, 1);
END^
CREATE TRIGGER monezi_bi FOR monezi ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.idmoneda IS NULL) THEN NEW.idmoneda = GEN_ID(SEQ_MONEZI_ID, 1);
END^
CREATE TRIGGER facturiproduse_bi FOR facturiproduse ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(SEQ_FACTURIPRODUSE_ID, 1);
END^
CREATE TRIGGER restrictii_bi FOR restrictii ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(SEQ_RESTRICTII_ID, 1);
END^
CREATE TRIGGER clienti_cautare_ai FOR clienti ACTIVE AFTER INSERT POSITION 0 AS
BEGIN
  INSERT INTO clienticautare (id, idfurnizor, cheie)
  VALUES (NEW.id, NEW.idfurnizor, cheie_cautare(NEW.denumire));
END^
CREATE TRIGGER clienti_cautare_au FOR clienti ACTIVE AFTER UPDATE POSITION 0 AS
BEGIN
  UPDATE clienticautare SET idfurnizor = NEW.idfurnizor,
    cheie = cheie_cautare(NEW.denumire)
  WHERE id = OLD.id;
END^
CREATE TRIGGER clienti_cautare_ad FOR clienti ACTIVE AFTER DELETE POSITION 0 AS
BEGIN
  DELETE FROM clienticautare WHERE id = OLD.id;
END^
CREATE TRIGGER produse_cautare_ai FOR produse ACTIVE AFTER INSERT POSITION 0 AS
BEGIN
  INSERT INTO produsecautare (id, cheiedenumire, cheiecod)
  VALUES (NEW.id, CAST(UPPER(COALESCE(NEW.denumire, '')) AS VARCHAR(1200) CHARACTER SET OCTETS),
    CAST(UPPER(COALESCE(NEW.cod, '')) AS VARCHAR(200) CHARACTER SET OCTETS));
END^
-- a product stored twice by an older release comes under the code's rule once its code changes
CREATE TRIGGER produse_dublura_bu FOR produse ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  IF (NEW.cod IS DISTINCT FROM OLD.cod) THEN NEW.dublura = NULL;
END^
CREATE TRIGGER produse_cautare_au FOR produse ACTIVE AFTER UPDATE POSITION 0 AS
BEGIN
  UPDATE produsecautare SET id = NEW.id,
    cheiedenumire = CAST(UPPER(COALESCE(NEW.denumire, '')) AS VARCHAR(1200) CHARACTER SET OCTETS),
    cheiecod = CAST(UPPER(COALESCE(NEW.cod, '')) AS VARCHAR(200) CHARACTER SET OCTETS)
  WHERE id = OLD.id;
END^
CREATE TRIGGER produse_cautare_ad FOR produse ACTIVE AFTER DELETE POSITION 0 AS
BEGIN
  DELETE FROM produsecautare WHERE id = OLD.id;
END^
-- The trigrams follow the copies (position 1: a client's new key is read from the copy just written); a change
-- that leaves the name (and code) alone leaves them alone.
CREATE TRIGGER clienti_trigrame_ai FOR clienti ACTIVE AFTER INSERT POSITION 1 AS
DECLARE k VARCHAR(800) CHARACTER SET OCTETS;
BEGIN
  SELECT cheie FROM clienticautare WHERE id = NEW.id INTO :k;
  INSERT INTO clienticautaretrigrame (trigrama, idfurnizor, id)
  SELECT trigrama, NEW.idfurnizor, NEW.id FROM trigrame_cheie(:k, 1);
END^
CREATE TRIGGER clienti_trigrame_au FOR clienti ACTIVE AFTER UPDATE POSITION 1 AS
DECLARE k VARCHAR(800) CHARACTER SET OCTETS;
DECLARE t INTEGER;
BEGIN
  IF (NEW.id IS DISTINCT FROM OLD.id OR NEW.idfurnizor IS DISTINCT FROM OLD.idfurnizor
      OR CAST(NEW.denumire AS VARCHAR(800) CHARACTER SET OCTETS)
         IS DISTINCT FROM CAST(OLD.denumire AS VARCHAR(800) CHARACTER SET OCTETS)) THEN
  BEGIN
    FOR SELECT trigrama FROM trigrame_cheie(cheie_cautare(OLD.denumire), 1) INTO :t DO
      IF (OLD.idfurnizor IS NULL) THEN
        DELETE FROM clienticautaretrigrame WHERE trigrama = :t AND idfurnizor IS NULL AND id = OLD.id;
      ELSE
        DELETE FROM clienticautaretrigrame WHERE trigrama = :t AND idfurnizor = OLD.idfurnizor AND id = OLD.id;
    SELECT cheie FROM clienticautare WHERE id = NEW.id INTO :k;
    INSERT INTO clienticautaretrigrame (trigrama, idfurnizor, id)
    SELECT trigrama, NEW.idfurnizor, NEW.id FROM trigrame_cheie(:k, 1);
  END
END^
CREATE TRIGGER clienti_trigrame_ad FOR clienti ACTIVE AFTER DELETE POSITION 1 AS
DECLARE t INTEGER;
BEGIN
  FOR SELECT trigrama FROM trigrame_cheie(cheie_cautare(OLD.denumire), 1) INTO :t DO
    IF (OLD.idfurnizor IS NULL) THEN
      DELETE FROM clienticautaretrigrame WHERE trigrama = :t AND idfurnizor IS NULL AND id = OLD.id;
    ELSE
      DELETE FROM clienticautaretrigrame WHERE trigrama = :t AND idfurnizor = OLD.idfurnizor AND id = OLD.id;
END^
CREATE TRIGGER produse_trigrame_ai FOR produse ACTIVE AFTER INSERT POSITION 1 AS
DECLARE d VARCHAR(1200) CHARACTER SET OCTETS;
DECLARE c VARCHAR(200) CHARACTER SET OCTETS;
BEGIN
  d = CAST(UPPER(COALESCE(NEW.denumire, '')) AS VARCHAR(1200) CHARACTER SET OCTETS);
  c = CAST(UPPER(COALESCE(NEW.cod, '')) AS VARCHAR(200) CHARACTER SET OCTETS);
  INSERT INTO produsecautaretrigrame (trigrama, id, cheie)
  SELECT trigrama * 2, NEW.id, IIF(OCTET_LENGTH(:d) > 40, NULL, :d) FROM trigrame_cheie(:d, 2);
  INSERT INTO produsecautaretrigrame (trigrama, id, cheie)
  SELECT trigrama * 2 + 1, NEW.id, IIF(OCTET_LENGTH(:c) > 40, NULL, :c) FROM trigrame_cheie(:c, 2);
END^
CREATE TRIGGER produse_trigrame_au FOR produse ACTIVE AFTER UPDATE POSITION 1 AS
DECLARE d VARCHAR(1200) CHARACTER SET OCTETS;
DECLARE c VARCHAR(200) CHARACTER SET OCTETS;
DECLARE t INTEGER;
BEGIN
  IF (NEW.id IS DISTINCT FROM OLD.id
      OR CAST(NEW.denumire AS VARCHAR(1200) CHARACTER SET OCTETS)
         IS DISTINCT FROM CAST(OLD.denumire AS VARCHAR(1200) CHARACTER SET OCTETS)
      OR CAST(NEW.cod AS VARCHAR(200) CHARACTER SET OCTETS)
         IS DISTINCT FROM CAST(OLD.cod AS VARCHAR(200) CHARACTER SET OCTETS)) THEN
  BEGIN
    d = CAST(UPPER(COALESCE(OLD.denumire, '')) AS VARCHAR(1200) CHARACTER SET OCTETS);
    c = CAST(UPPER(COALESCE(OLD.cod, '')) AS VARCHAR(200) CHARACTER SET OCTETS);
    FOR SELECT trigrama * 2 FROM trigrame_cheie(:d, 2) UNION SELECT trigrama * 2 + 1 FROM trigrame_cheie(:c, 2)
      INTO :t DO
      DELETE FROM produsecautaretrigrame WHERE trigrama = :t AND id = OLD.id;
    d = CAST(UPPER(COALESCE(NEW.denumire, '')) AS VARCHAR(1200) CHARACTER SET OCTETS);
    c = CAST(UPPER(COALESCE(NEW.cod, '')) AS VARCHAR(200) CHARACTER SET OCTETS);
    INSERT INTO produsecautaretrigrame (trigrama, id, cheie)
      SELECT trigrama * 2, NEW.id, IIF(OCTET_LENGTH(:d) > 40, NULL, :d) FROM trigrame_cheie(:d, 2);
    INSERT INTO produsecautaretrigrame (trigrama, id, cheie)
      SELECT trigrama * 2 + 1, NEW.id, IIF(OCTET_LENGTH(:c) > 40, NULL, :c) FROM trigrame_cheie(:c, 2);
  END
END^
CREATE TRIGGER produse_trigrame_ad FOR produse ACTIVE AFTER DELETE POSITION 1 AS
DECLARE d VARCHAR(1200) CHARACTER SET OCTETS;
DECLARE c VARCHAR(200) CHARACTER SET OCTETS;
DECLARE t INTEGER;
BEGIN
  d = CAST(UPPER(COALESCE(OLD.denumire, '')) AS VARCHAR(1200) CHARACTER SET OCTETS);
  c = CAST(UPPER(COALESCE(OLD.cod, '')) AS VARCHAR(200) CHARACTER SET OCTETS);
  FOR SELECT trigrama * 2 FROM trigrame_cheie(:d, 2) UNION SELECT trigrama * 2 + 1 FROM trigrame_cheie(:c, 2)
    INTO :t DO
    DELETE FROM produsecautaretrigrame WHERE trigrama = :t AND id = OLD.id;
END^
SET TERM ; ^

-- The reference keepers: every column that names another table's row has its foreign key, which the engine checks
-- against every transaction's work (a row naming a deleted one is never stored, a row still named is never deleted),
-- so no writer, import or delete has to take the named row. A document's own rows go with it (CASCADE); a reversal
-- keeps its origin's series and number when the origin is deleted (SET NULL), as a document its mail template. The
-- columns without a key, each with why, are listed in program/tests/test_chei.cpp.
ALTER TABLE facturi ADD CONSTRAINT fk_facturi_client FOREIGN KEY (idclient) REFERENCES clienti (id);
ALTER TABLE facturi ADD CONSTRAINT fk_facturi_furnizor FOREIGN KEY (idfurnizor) REFERENCES furnizori (id);
ALTER TABLE facturi ADD CONSTRAINT fk_facturi_delegat FOREIGN KEY (iddelegat) REFERENCES delegati (id);
ALTER TABLE facturi ADD CONSTRAINT fk_facturi_moneda FOREIGN KEY (idmoneda) REFERENCES monezi (idmoneda);
ALTER TABLE facturi ADD CONSTRAINT fk_facturi_modelemail FOREIGN KEY (idmodelemail) REFERENCES modelemail (id)
  ON DELETE SET NULL;
ALTER TABLE facturi ADD CONSTRAINT fk_facturi_provenienta FOREIGN KEY (idprovenienta) REFERENCES facturi (id)
  ON DELETE SET NULL;
ALTER TABLE numerotare ADD CONSTRAINT fk_numerotare_furnizor FOREIGN KEY (idfurnizor) REFERENCES furnizori (id)
  ON DELETE CASCADE;
ALTER TABLE facturiproduse ADD CONSTRAINT fk_fproduse_factura FOREIGN KEY (idfactura) REFERENCES facturi (id)
  ON DELETE CASCADE;
ALTER TABLE facturiproduse ADD CONSTRAINT fk_fproduse_explicatie FOREIGN KEY (idexplicatietva)
  REFERENCES explicatiitva (id);
-- A line's catalogue product, its id beside the code the line shows: a code change carries the lines, a line of a code
-- changed or a product gone since the registration's view began is refused (it runs again), and registrations naming
-- one product never wait for each other. NULL: the line names no catalogue product (typed, or its product deleted).
ALTER TABLE produse ADD CONSTRAINT uq_produse_idcod UNIQUE (id, cod);
ALTER TABLE facturiproduse ADD CONSTRAINT fk_fproduse_produs FOREIGN KEY (idprodus, codprodus)
  REFERENCES produse (id, cod) ON UPDATE CASCADE;
ALTER TABLE facturiprodusestoc ADD CONSTRAINT fk_fpstoc_factura FOREIGN KEY (idfactura) REFERENCES facturi (id)
  ON DELETE CASCADE;
ALTER TABLE facturiprodusestoc ADD CONSTRAINT fk_fpstoc_produs FOREIGN KEY (idprodus) REFERENCES produse (id);
ALTER TABLE facturipenalizari ADD CONSTRAINT fk_fpenalizari_factura FOREIGN KEY (idfactura) REFERENCES facturi (id)
  ON DELETE CASCADE;
ALTER TABLE penalizarizilnice ADD CONSTRAINT fk_penzilnice_furnizor FOREIGN KEY (idfurnizor)
  REFERENCES furnizori (id) ON DELETE CASCADE;
ALTER TABLE penalizarizilnice ADD CONSTRAINT fk_penzilnice_client FOREIGN KEY (idclient) REFERENCES clienti (id)
  ON DELETE CASCADE;
ALTER TABLE penalizarizilnice ADD CONSTRAINT fk_penzilnice_moneda FOREIGN KEY (idmoneda) REFERENCES monezi (idmoneda)
  ON DELETE CASCADE;
ALTER TABLE facturiperiodice ADD CONSTRAINT fk_fperiodice_factura FOREIGN KEY (idfactura) REFERENCES facturi (id)
  ON DELETE CASCADE;
ALTER TABLE facturiperiodice ADD CONSTRAINT fk_fperiodice_moneda FOREIGN KEY (idmonedaemitere)
  REFERENCES monezi (idmoneda);
ALTER TABLE planificariperiodice ADD CONSTRAINT fk_planificari_factura FOREIGN KEY (idfactura)
  REFERENCES facturi (id) ON DELETE CASCADE;
ALTER TABLE suspendariperiodice ADD CONSTRAINT fk_suspendari_factura FOREIGN KEY (idfactura)
  REFERENCES facturi (id) ON DELETE CASCADE;
ALTER TABLE facturiperiodiceemise ADD CONSTRAINT fk_fpemise_factura FOREIGN KEY (idfactura) REFERENCES facturi (id)
  ON DELETE CASCADE;
ALTER TABLE facturiperiodiceemise ADD CONSTRAINT fk_fpemise_periodica FOREIGN KEY (idfacturaperiodica)
  REFERENCES facturiperiodice (id) ON DELETE CASCADE;
ALTER TABLE chitante ADD CONSTRAINT fk_chitante_client FOREIGN KEY (idclient) REFERENCES clienti (id);
ALTER TABLE chitante ADD CONSTRAINT fk_chitante_furnizor FOREIGN KEY (idfurnizor) REFERENCES furnizori (id);
ALTER TABLE chitante ADD CONSTRAINT fk_chitante_moneda FOREIGN KEY (idmoneda) REFERENCES monezi (idmoneda);
ALTER TABLE chitante ADD CONSTRAINT fk_chitante_plata FOREIGN KEY (idplata) REFERENCES plati (id);
ALTER TABLE chitantefacturi ADD CONSTRAINT fk_chfacturi_factura FOREIGN KEY (idfactura) REFERENCES facturi (id);
ALTER TABLE chitantefacturi ADD CONSTRAINT fk_chfacturi_chitanta FOREIGN KEY (idchitanta) REFERENCES chitante (id);
ALTER TABLE plati ADD CONSTRAINT fk_plati_furnizor FOREIGN KEY (idfurnizor) REFERENCES furnizori (id);
ALTER TABLE plati ADD CONSTRAINT fk_plati_moneda FOREIGN KEY (idmoneda) REFERENCES monezi (idmoneda);
ALTER TABLE plati ADD CONSTRAINT fk_plati_client FOREIGN KEY (idclient) REFERENCES clienti (id);
ALTER TABLE platifacturi ADD CONSTRAINT fk_platifacturi_plata FOREIGN KEY (idplata) REFERENCES plati (id);
ALTER TABLE platifacturi ADD CONSTRAINT fk_platifacturi_factura FOREIGN KEY (idfactura) REFERENCES facturi (id);
ALTER TABLE serii ADD CONSTRAINT fk_serii_furnizor FOREIGN KEY (idfurnizor) REFERENCES furnizori (id);
ALTER TABLE stoc ADD CONSTRAINT fk_stoc_produs FOREIGN KEY (idprodus) REFERENCES produse (id);
ALTER TABLE clienti ADD CONSTRAINT fk_clienti_furnizor FOREIGN KEY (idfurnizor) REFERENCES furnizori (id);
ALTER TABLE delegati ADD CONSTRAINT fk_delegati_client FOREIGN KEY (idclient) REFERENCES clienti (id);
ALTER TABLE produse ADD CONSTRAINT fk_produse_moneda FOREIGN KEY (idmoneda) REFERENCES monezi (idmoneda);
ALTER TABLE produse ADD CONSTRAINT fk_produse_explicatie FOREIGN KEY (idexplicatietva) REFERENCES explicatiitva (id);
ALTER TABLE preturidiferentiate ADD CONSTRAINT fk_preturi_client FOREIGN KEY (idclient) REFERENCES clienti (id);
ALTER TABLE preturidiferentiate ADD CONSTRAINT fk_preturi_produs FOREIGN KEY (idprodus) REFERENCES produse (id);
ALTER TABLE preturidiferentiate ADD CONSTRAINT fk_preturi_moneda FOREIGN KEY (idmoneda) REFERENCES monezi (idmoneda);
