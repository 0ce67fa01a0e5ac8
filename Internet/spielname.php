<?php
// Takes the short name and game kind out of the uploaded "spielname.inc". The file is read as
// text only and never stored, included or run.
require __DIR__ . '/gemeinsam.inc';
vx_token_pruefen();
if (!isset($_FILES['Datei']) || $_FILES['Datei']['error'] !== UPLOAD_ERR_OK || $_FILES['Datei']['size'] > 10000) {
    exit('Upload fehlgeschlagen');
}
$text = (string)file_get_contents($_FILES['Datei']['tmp_name']);
$werte = array();
foreach (array('Kurzname' => 'Kurzname', 'spielart' => 'Spielart') as $variable => $schluessel) {
    if (!preg_match('/\$' . $variable . '="((?:[^"\\\\]|\\\\.)*)"/s', $text, $treffer)) {
        exit('Upload fehlgeschlagen');
    }
    $werte[$schluessel] = preg_replace('/\\\\(.)/s', '$1', $treffer[1]);
}
if (file_put_contents(__DIR__ . '/spielname.json', json_encode($werte), LOCK_EX) === false) {
    exit('Upload fehlgeschlagen');
}
echo 'Upload Ok';
