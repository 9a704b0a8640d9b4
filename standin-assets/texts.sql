-- The texts of the stand-in road's connection prompts (the login screen's and the HUD's), in English.
INSERT INTO t_language_flash (id, keyid, f_text) VALUES
    (358, 'LANGUAGE_CONNECT_TIMEOUT', 'The game server did not answer. Try again.'),
    (100023, 'LANGUAGE_CONNECT_LOST', 'The connection to the game server is lost. Reconnect?'),
    (100024, 'LANGUAGE_CONNECT_AGAIN', 'Connecting to the game server again...');
