-- Tables kept by the stock program in the same database. This program reads them and deletes a
-- firm's rows; a database may lack any of them, and the code that touches them checks first.
CREATE TABLE gestiuni (
  id INTEGER NOT NULL PRIMARY KEY,
  denumire VARCHAR(100) DEFAULT '',
  tip SMALLINT DEFAULT 1,
  idfurnizor INTEGER
);

CREATE TABLE nir (
  id INTEGER NOT NULL PRIMARY KEY,
  idgestiune INTEGER,
  idfactura INTEGER
);

CREATE TABLE nirproduse (
  id INTEGER NOT NULL PRIMARY KEY,
  idnir INTEGER,
  idprodus INTEGER,
  pretiesire NUMERIC(18,6) DEFAULT 0,
  cotatvaintrare NUMERIC(9,2) DEFAULT 0
);

CREATE TABLE stocinitial (
  id INTEGER NOT NULL PRIMARY KEY,
  idprodus INTEGER,
  idgestiune INTEGER,
  pretachizitie NUMERIC(18,6) DEFAULT 0,
  pretstoc NUMERIC(18,6) DEFAULT 0,
  tva NUMERIC(18,6) DEFAULT 0
);

CREATE TABLE reteteproduse (
  id INTEGER NOT NULL PRIMARY KEY,
  codprodus VARCHAR(50)
);

CREATE TABLE bonuriconsum (
  id INTEGER NOT NULL PRIMARY KEY,
  idgestiune INTEGER
);

CREATE TABLE corectiistoc (
  id INTEGER NOT NULL PRIMARY KEY,
  idgestiune INTEGER
);

CREATE TABLE praguristoc (
  id INTEGER NOT NULL PRIMARY KEY,
  idgestiune INTEGER
);

CREATE TABLE solduri (
  id INTEGER NOT NULL PRIMARY KEY,
  idgestiune INTEGER
);

CREATE TABLE bonuritransfer (
  id INTEGER NOT NULL PRIMARY KEY,
  idgestiunesursa INTEGER,
  idgestiunedestinatie INTEGER
);

CREATE TABLE xverificare (
  id INTEGER,
  text1 VARCHAR(500),
  valoare1 NUMERIC(18,6),
  valoare2 NUMERIC(18,6),
  cantitate NUMERIC(18,6),
  dataact DATE,
  nract INTEGER,
  tipact VARCHAR(3),
  pret NUMERIC(18,6),
  sold NUMERIC(18,6)
);
