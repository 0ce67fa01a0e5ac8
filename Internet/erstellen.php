<?php
// Creates the site's tables; kept tables stay as they are.
require __DIR__ . '/gemeinsam.inc';
vx_abfrage('CREATE TABLE IF NOT EXISTS vx_spiel (kurzname VARCHAR(64) NOT NULL PRIMARY KEY, art VARCHAR(8) NOT NULL,
            spielart VARCHAR(100) NOT NULL DEFAULT \'\',
            geaendert TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP) DEFAULT CHARSET=utf8');
vx_abfrage('CREATE TABLE IF NOT EXISTS vx_feld (kurzname VARCHAR(64) NOT NULL, feld VARCHAR(64) NOT NULL, wert TEXT,
            PRIMARY KEY (kurzname, feld)) DEFAULT CHARSET=utf8');
vx_abfrage('CREATE TABLE IF NOT EXISTS vx_spieler (nr INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
            name VARCHAR(100) NOT NULL DEFAULT \'\', vorname VARCHAR(100) NOT NULL DEFAULT \'\',
            passnr VARCHAR(30) NOT NULL DEFAULT \'\', verein VARCHAR(100) NOT NULL DEFAULT \'\') DEFAULT CHARSET=utf8');
echo 'Tabellen angelegt';
