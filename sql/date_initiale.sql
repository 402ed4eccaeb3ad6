-- Rows a new database starts with.
INSERT INTO software (versiunebd, versiunebdgestiune) VALUES (NULL, '1.3');

INSERT INTO tipuridocplati (id, denumire) VALUES (1, 'Chitanta');
INSERT INTO tipuridocplati (id, denumire) VALUES (2, 'Ordin de plata');
INSERT INTO tipuridocplati (id, denumire) VALUES (3, 'CEC');
INSERT INTO tipuridocplati (id, denumire) VALUES (4, 'Bilet la ordin');
INSERT INTO tipuridocplati (id, denumire) VALUES (5, 'Extras de cont');
INSERT INTO tipuridocplati (id, denumire) VALUES (6, 'Card');
INSERT INTO tipuridocplati (id, denumire) VALUES (7, 'Dispozitie de incasare');
INSERT INTO tipuridocplati (id, denumire) VALUES (8, 'Bon fiscal');
SET GENERATOR GEN_TIPURIDOCPLATI_ID TO 8;

-- The six built-in exemption texts; the generator stays at 0 until the first text typed by a user.
INSERT INTO explicatiitva (id, denumire) VALUES (1, 'Taxare inversa conform art. 331 din Codul fiscal');
INSERT INTO explicatiitva (id, denumire) VALUES (2, 'Scutit cu drept de deducere conform art. 294 alin. (1) din Codul fiscal');
INSERT INTO explicatiitva (id, denumire) VALUES (3, 'Scutit cu drept de deducere conform art. 294 alin. (2) din Codul fiscal');
INSERT INTO explicatiitva (id, denumire) VALUES (4, 'Scutit fara drept de deducere conform art. 292 din Codul fiscal');
INSERT INTO explicatiitva (id, denumire) VALUES (5, 'Operatiune neimpozabila in Romania conform art. 278 din Codul fiscal');
INSERT INTO explicatiitva (id, denumire) VALUES (6, 'Neplatitor de TVA conform art. 310 din Codul fiscal');

INSERT INTO cotetva (id, cota) VALUES (1, 0);
INSERT INTO cotetva (id, cota) VALUES (2, 5);
INSERT INTO cotetva (id, cota) VALUES (3, 9);
INSERT INTO cotetva (id, cota) VALUES (4, 11);
INSERT INTO cotetva (id, cota) VALUES (5, 19);
INSERT INTO cotetva (id, cota) VALUES (6, 21);
SET GENERATOR GEN_COTETVA_ID TO 6;

INSERT INTO monezi (nume, curs) VALUES ('RON', 1);

-- Localities recognised inside client addresses
INSERT INTO siruta (localitate, judet) VALUES ('ALBA IULIA', 'Alba');
INSERT INTO siruta (localitate, judet) VALUES ('ARAD', 'Arad');
INSERT INTO siruta (localitate, judet) VALUES ('PITESTI', 'Arges');
INSERT INTO siruta (localitate, judet) VALUES ('BACAU', 'Bacau');
INSERT INTO siruta (localitate, judet) VALUES ('ORADEA', 'Bihor');
INSERT INTO siruta (localitate, judet) VALUES ('BISTRITA', 'Bistrita-Nasaud');
INSERT INTO siruta (localitate, judet) VALUES ('BOTOSANI', 'Botosani');
INSERT INTO siruta (localitate, judet) VALUES ('BRASOV', 'Brasov');
INSERT INTO siruta (localitate, judet) VALUES ('BRAILA', 'Braila');
INSERT INTO siruta (localitate, judet) VALUES ('BUCURESTI', 'Bucuresti');
INSERT INTO siruta (localitate, judet) VALUES ('BUZAU', 'Buzau');
INSERT INTO siruta (localitate, judet) VALUES ('RESITA', 'Caras-Severin');
INSERT INTO siruta (localitate, judet) VALUES ('CALARASI', 'Calarasi');
INSERT INTO siruta (localitate, judet) VALUES ('CLUJ-NAPOCA', 'Cluj');
INSERT INTO siruta (localitate, judet) VALUES ('CONSTANTA', 'Constanta');
INSERT INTO siruta (localitate, judet) VALUES ('SFANTU GHEORGHE', 'Covasna');
INSERT INTO siruta (localitate, judet) VALUES ('TARGOVISTE', 'Dambovita');
INSERT INTO siruta (localitate, judet) VALUES ('CRAIOVA', 'Dolj');
INSERT INTO siruta (localitate, judet) VALUES ('GALATI', 'Galati');
INSERT INTO siruta (localitate, judet) VALUES ('GIURGIU', 'Giurgiu');
INSERT INTO siruta (localitate, judet) VALUES ('TARGU JIU', 'Gorj');
INSERT INTO siruta (localitate, judet) VALUES ('MIERCUREA CIUC', 'Harghita');
INSERT INTO siruta (localitate, judet) VALUES ('DEVA', 'Hunedoara');
INSERT INTO siruta (localitate, judet) VALUES ('SLOBOZIA', 'Ialomita');
INSERT INTO siruta (localitate, judet) VALUES ('IASI', 'Iasi');
INSERT INTO siruta (localitate, judet) VALUES ('BUFTEA', 'Ilfov');
INSERT INTO siruta (localitate, judet) VALUES ('BAIA MARE', 'Maramures');
INSERT INTO siruta (localitate, judet) VALUES ('DROBETA-TURNU SEVERIN', 'Mehedinti');
INSERT INTO siruta (localitate, judet) VALUES ('TARGU MURES', 'Mures');
INSERT INTO siruta (localitate, judet) VALUES ('PIATRA NEAMT', 'Neamt');
INSERT INTO siruta (localitate, judet) VALUES ('SLATINA', 'Olt');
INSERT INTO siruta (localitate, judet) VALUES ('PLOIESTI', 'Prahova');
INSERT INTO siruta (localitate, judet) VALUES ('SATU MARE', 'Satu Mare');
INSERT INTO siruta (localitate, judet) VALUES ('ZALAU', 'Salaj');
INSERT INTO siruta (localitate, judet) VALUES ('SIBIU', 'Sibiu');
INSERT INTO siruta (localitate, judet) VALUES ('SUCEAVA', 'Suceava');
INSERT INTO siruta (localitate, judet) VALUES ('ALEXANDRIA', 'Teleorman');
INSERT INTO siruta (localitate, judet) VALUES ('TIMISOARA', 'Timis');
INSERT INTO siruta (localitate, judet) VALUES ('TULCEA', 'Tulcea');
INSERT INTO siruta (localitate, judet) VALUES ('VASLUI', 'Vaslui');
INSERT INTO siruta (localitate, judet) VALUES ('RAMNICU VALCEA', 'Valcea');
INSERT INTO siruta (localitate, judet) VALUES ('FOCSANI', 'Vrancea');
