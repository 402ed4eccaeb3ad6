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

