<?php
require __DIR__ . '/gemeinsam.inc';
vx_token_pruefen();
vx_abfrage('DELETE FROM vx_spieler WHERE nr = ?', 'i', array((int)vx_text('Nr')));
echo 'Gelöscht';
