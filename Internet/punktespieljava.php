<?php
// A points game's page: the team game's page with set and match points.
$punkte = true;
include __DIR__ . '/ergebnisspiel.php';
