<?php
require __DIR__ . '/gemeinsam.inc';
vx_token_pruefen();
vx_felder_speichern('wettk', false);
echo 'ok';
