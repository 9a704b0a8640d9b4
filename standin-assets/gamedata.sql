-- Rows of the stand-in configuration database, on top of the fixture schema.

-- The stand-in scene the stand-in world enters: open from level 1.
INSERT INTO t_map_client VALUES (1, 'Meadow', 1, '');
