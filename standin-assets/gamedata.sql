-- Rows of the stand-in configuration database, on top of the fixture schema.

-- The stand-in scene the stand-in world enters: open from level 1.
INSERT INTO t_map_client VALUES (1, 'Meadow', 1, '');

-- The meadow the stand-in world enters (the client's loading table gives scene 20218 the
-- walk grid xml/caixiashan.xml; tools/art draws its ground as tmap/20218).
INSERT INTO t_map_client VALUES (20218, 'Meadow', 1, '');

-- The meadow's three kinds of monster: ordinary ones (type 1, which the own attack may
-- fight), drawn by tools/art under avatars and head icons of the same numbers, with their touch boxes.
INSERT INTO t_monster_model VALUES (72001, 1, 72001, 72001, 'Slime', 0);
INSERT INTO t_monster_model VALUES (72002, 1, 72002, 72002, 'Mushroom', 0);
INSERT INTO t_monster_model VALUES (72003, 1, 72003, 72003, 'Bat', 0);
INSERT INTO t_image_size VALUES (72001, 80, 70);
INSERT INTO t_image_size VALUES (72002, 80, 100);
INSERT INTO t_image_size VALUES (72003, 90, 110);

-- The meadow's NPC, standing south of the road east of the crossing (cell 40, 23), with the
-- figure tools/art draws as 779001 and its head icon 20001. The meadow's NPCs stand by the road's
-- south side, a few cells east of where the world places the own player, so that from there and
-- from the fight east of it their name plates show in the open middle of the screen, clear of
-- the HUD's head, buttons and task panel along its top and left. Their titles are short, so that
-- the two plates, five cells apart, stand clear of each other.
INSERT INTO t_npc VALUES (20001, 40, 23, 20218, 'Old Warden', 'Keeper', 'Fine weather for a walk.',
    '779001', 20001, 0, 0, '', '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Old Warden', '', '', '');

-- What a meadow monster drops: a herb, with the big icon tools/art draws as
-- images/icon1/1001-09_0_00_00_00_0_0_1_0.png. Goods rows carry their NPC-shop buy and sale prices
-- in copper (the stand-in world charges the same, tools/standin/StandInShops.cpp).
INSERT INTO t_goodmodel VALUES (1001, 'Meadow Herb', 'A fragrant herb from the meadow.', '', '', 0, 0, 0, 1001, 1001,
    0, 8, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Meadow Herb', 'A fragrant herb from the meadow.', 0);

-- The stand-in world's main-line task 70001 (tools/standin/StandInWorld.h): given and
-- handed in by the gatherer on the stand-in scene, it asks for three slimes driven off
-- a few cells east of where the world places the own player (cell 32, 20 of scene 20218).
INSERT INTO t_task VALUES (70001, 70001, 1, 1, 0, 0, 0, 1, 0, 20002, 20002, '', '72001#3#20218_37_20_3', '', '',
    0, 100, 10, 0, '', 0, 0, '', 0, 0, 'Slime Trouble', 'The slimes are still about.',
    'The meadow is quiet again.', 'Slimes are spoiling the herbs.', 'Drive off three slimes');
-- The gatherer who gives it, standing by the path south of the crossing on the stand-in scene.
INSERT INTO t_npc VALUES (20002, 35, 23, 20218, 'Herb Gatherer', 'Gatherer', 'The slimes eat my herbs.',
    '779001', 20001, 0, 0, '', '70001', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Herb Gatherer', '', '', '');
-- What a role carries in its bag and wears (the stand-in world sends them after
-- the role login): a potion to use, a sword to put on (point 1) and a worn robe
-- (point 2); their icons are drawn by tools/art.
INSERT INTO t_goodmodel VALUES (2001, 'Red Potion', 'Restores a little health.', '', '', 0, 1, 0, 2001, 2001,
    0, 20, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Red Potion', 'Restores a little health.', 0);
INSERT INTO t_goodmodel VALUES (3001, 'Iron Sword', 'A plain iron sword.', '', '', 0, 2, 0, 3001, 3001,
    0, 150, 40, 1, 1, 0, 0, 0, 0, 0, 0, 0, '', 'Iron Sword', 'A plain iron sword.', 1);
INSERT INTO t_goodmodel VALUES (3002, 'Cloth Robe', 'A traveller''s robe.', '', '', 0, 2, 0, 3002, 3002,
    0, 90, 25, 1, 2, 0, 0, 0, 0, 0, 0, 0, '', 'Cloth Robe', 'A traveller''s robe.', 0);
-- The goods the HUD's windows name and the mall's tabs sell (tools/standin/StandInMall.cpp), each with the
-- big icon tools/art draws for it: the monthly card, the divination's slip, the supplies' four draughts,
-- and three goods of each mall tab's own kind.
INSERT INTO t_goodmodel VALUES
    (1026, 'Monthly Card', 'Thirty days of daily yuanbao.', '', '', 0, 0, 0, 1026, 1026, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Monthly Card', 'Thirty days of daily yuanbao.', 0),
    (1353, 'Fortune Slip', 'Draws one more lot at the divination.', '', '', 0, 0, 0, 1353, 1353, 0, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Fortune Slip', 'Draws one more lot at the divination.', 0),
    (2014, 'Healing Draught', 'Fills the HP supply.', '', '', 0, 1, 0, 2014, 2014, 0, 30, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Healing Draught', 'Fills the HP supply.', 0),
    (2015, 'Mana Draught', 'Fills the MP supply.', '', '', 0, 1, 0, 2015, 2015, 0, 30, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Mana Draught', 'Fills the MP supply.', 0),
    (900036, 'Great Healing Draught', 'Fills the HP supply thrice over.', '', '', 0, 1, 0, 900036, 900036, 0, 90, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Great Healing Draught', 'Fills the HP supply thrice over.', 0),
    (1003, 'Attribute Stone', 'Refines an equipment attribute at the forge.', '', '', 0, 0, 0, 1003, 1003, 0, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Attribute Stone', 'Refines an equipment attribute at the forge.', 0),
    (1004, 'Grade Stone', 'Raises an equipment grade at the forge.', '', '', 0, 0, 0, 1004, 1004, 0, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Grade Stone', 'Raises an equipment grade at the forge.', 0),
    (1005, 'Grade Helper', 'Keeps a grade-up from failing.', '', '', 0, 0, 0, 1005, 1005, 0, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Grade Helper', 'Keeps a grade-up from failing.', 0),
    (1006, 'Great Grade Helper', 'Keeps a grade-up from falling back.', '', '', 0, 0, 0, 1006, 1006, 0, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Great Grade Helper', 'Keeps a grade-up from falling back.', 0),
    (1011, 'Forge Charm', 'Guards a strengthening at the forge.', '', '', 0, 0, 0, 1011, 1011, 0, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Forge Charm', 'Guards a strengthening at the forge.', 0),
    (1333, 'Guild Token', 'Donated to the guild for contribution.', '', '', 0, 0, 0, 1333, 1333, 0, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Guild Token', 'Donated to the guild for contribution.', 0),
    (1335, 'Guild Seal', 'Donated to the guild for much contribution.', '', '', 0, 0, 0, 1335, 1335, 0, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Guild Seal', 'Donated to the guild for much contribution.', 0),
    (900037, 'Great Mana Draught', 'Fills the MP supply thrice over.', '', '', 0, 1, 0, 900037, 900037, 0, 90, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Great Mana Draught', 'Fills the MP supply thrice over.', 0),
    (4201, 'Saddle', 'A sturdy leather saddle.', '', '', 0, 0, 0, 4201, 4201, 0, 60, 15, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Saddle', 'A sturdy leather saddle.', 0),
    (4202, 'Hay Bundle', 'A mount eats it gladly.', '', '', 0, 0, 0, 4202, 4202, 0, 5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Hay Bundle', 'A mount eats it gladly.', 0),
    (4203, 'Horse Whistle', 'Calls the mount from afar.', '', '', 0, 0, 0, 4203, 4203, 0, 40, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Horse Whistle', 'Calls the mount from afar.', 0),
    (4301, 'Leather Boots', 'Light boots for long roads.', '', '', 0, 0, 0, 4301, 4301, 0, 70, 18, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Leather Boots', 'Light boots for long roads.', 0),
    (4302, 'Oak Shield', 'A round shield of oak.', '', '', 0, 0, 0, 4302, 4302, 0, 80, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Oak Shield', 'A round shield of oak.', 0),
    (4303, 'Iron Helm', 'A plain iron helm.', '', '', 0, 0, 0, 4303, 4303, 0, 75, 19, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Iron Helm', 'A plain iron helm.', 0),
    (4501, 'Gift Token', 'Trades for a small gift.', '', '', 0, 0, 0, 4501, 4501, 0, 15, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Gift Token', 'Trades for a small gift.', 0),
    (4502, 'Lucky Coin', 'A coin that brings luck.', '', '', 0, 0, 0, 4502, 4502, 0, 25, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Lucky Coin', 'A coin that brings luck.', 0),
    (4503, 'Red Envelope', 'Holds a little lijin.', '', '', 0, 0, 0, 4503, 4503, 0, 35, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Red Envelope', 'Holds a little lijin.', 0),
    (4701, 'Ruby', 'A red gem of attack.', '', '', 0, 0, 0, 4701, 4701, 0, 120, 30, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Ruby', 'A red gem of attack.', 0),
    (4702, 'Sapphire', 'A blue gem of defence.', '', '', 0, 0, 0, 4702, 4702, 0, 120, 30, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Sapphire', 'A blue gem of defence.', 0),
    (4703, 'Emerald', 'A green gem of health.', '', '', 0, 0, 0, 4703, 4703, 0, 120, 30, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Emerald', 'A green gem of health.', 0),
    (4901, 'Inlay Chisel', 'Opens a socket in gear.', '', '', 0, 0, 0, 4901, 4901, 0, 50, 12, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Inlay Chisel', 'Opens a socket in gear.', 0),
    (4902, 'Gem Dust', 'Binds a gem in its socket.', '', '', 0, 0, 0, 4902, 4902, 0, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Gem Dust', 'Binds a gem in its socket.', 0),
    (4903, 'Setting Frame', 'Holds a gem in place.', '', '', 0, 0, 0, 4903, 4903, 0, 30, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Setting Frame', 'Holds a gem in place.', 0),
    (5301, 'Feather Wings', 'Wings of white feathers.', '', '', 0, 0, 0, 5301, 5301, 0, 300, 75, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Feather Wings', 'Wings of white feathers.', 0),
    (5302, 'Bat Wings', 'Wings of dark leather.', '', '', 0, 0, 0, 5302, 5302, 0, 280, 70, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Bat Wings', 'Wings of dark leather.', 0),
    (5303, 'Wing Polish', 'Makes wings shine.', '', '', 0, 0, 0, 5303, 5303, 0, 20, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Wing Polish', 'Makes wings shine.', 0);
-- What the meadow's walkers wear besides the sword, shield, robe, boots, helm and wings above
-- (tools/standin/StandInMeadow.cpp), each with the big icon tools/art draws for it.
INSERT INTO t_goodmodel VALUES
    (4304, 'Leather Bracers', 'Guards the forearms.', '', '', 0, 0, 0, 4304, 4304, 0, 60, 15, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Leather Bracers', 'Guards the forearms.', 0),
    (4305, 'Cloth Belt', 'Holds a traveller''s pouches.', '', '', 0, 0, 0, 4305, 4305, 0, 40, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Cloth Belt', 'Holds a traveller''s pouches.', 0),
    (4306, 'Bone Necklace', 'Carved from a beast''s bone.', '', '', 0, 0, 0, 4306, 4306, 0, 90, 22, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Bone Necklace', 'Carved from a beast''s bone.', 0),
    (4307, 'Copper Ring', 'A plain copper band.', '', '', 0, 0, 0, 4307, 4307, 0, 80, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Copper Ring', 'A plain copper band.', 0),
    (4308, 'Beaded Bracelet', 'Beads of river stone.', '', '', 0, 0, 0, 4308, 4308, 0, 70, 18, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Beaded Bracelet', 'Beads of river stone.', 0),
    (4309, 'Jade Pendant', 'A token between two hearts.', '', '', 0, 0, 0, 4309, 4309, 0, 200, 50, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Jade Pendant', 'A token between two hearts.', 0),
    (4310, 'Stone Amulet', 'Wards off a little harm.', '', '', 0, 0, 0, 4310, 4310, 0, 100, 25, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Stone Amulet', 'Wards off a little harm.', 0),
    (4311, 'Silver Charm', 'Said to bring good roads.', '', '', 0, 0, 0, 4311, 4311, 0, 110, 27, 1, 0, 0, 0, 0, 0, 0, 0, 0, '', 'Silver Charm', 'Said to bring good roads.', 0);
-- The chat's emotes: each code and the word the chat's input shows for it (tools/art draws the emotes).
INSERT INTO t_expression_conversion (f_id, f_original, f_result) VALUES
    (1, '&0', '[Smile]'),
    (2, '&1', '[Laugh]'),
    (3, '&2', '[Wink]'),
    (4, '&3', '[Sad]'),
    (5, '&4', '[Tongue]'),
    (6, '&5', '[Surprise]'),
    (7, '&6', '[Blank]'),
    (8, '&7', '[Giggle]'),
    (9, '&8', '[Angry]'),
    (10, '&9', '[Cry]'),
    (11, '&10', '[Happy]'),
    (12, '&11', '[Tired]'),
    (13, '&12', '[Puzzled]'),
    (14, '&13', '[Kiss]'),
    (15, '&14', '[Love]'),
    (16, '&15', '[Cool]'),
    (17, '&16', '[Worried]'),
    (18, '&17', '[Sleepy]'),
    (19, '&18', '[Shy]'),
    (20, '&19', '[Mischief]'),
    (21, '&20', '[Angel]'),
    (22, '&21', '[Unsure]'),
    (23, '&22', '[Cheer]'),
    (24, '&23', '[Cute]'),
    (25, '&24', '[Weep]'),
    (26, '&25', '[Glad]'),
    (27, '&26', '[Hush]'),
    (28, '&27', '[Nerd]'),
    (29, '&28', '[Shock]'),
    (30, '&29', '[Confused]'),
    (31, '&30', '[Agree]'),
    (32, '&31', '[Disagree]'),
    (33, '&32', '[Fine]');
-- The mail box's notices: deleting a mail whose attachments wait, and the question before a deletion.
INSERT INTO t_language_flash (id, f_text) VALUES (100011, 'Take the attachments before deleting the mail.');
INSERT INTO t_language_flash (id, f_text) VALUES (100012, 'Delete this mail?');

-- The four jobs' basic attacks and the two shared skills the skill bar looks up.
INSERT INTO t_skill (f_id, f_name, f_cool_time, f_reach, f_icon_id) VALUES (51011, 'Strike', 1000, 3, 51011);
INSERT INTO t_skill (f_id, f_name, f_cool_time, f_reach, f_icon_id) VALUES (51021, 'Strike', 1000, 3, 51021);
INSERT INTO t_skill (f_id, f_name, f_cool_time, f_reach, f_icon_id) VALUES (51031, 'Strike', 1000, 3, 51031);
INSERT INTO t_skill (f_id, f_name, f_cool_time, f_reach, f_icon_id) VALUES (51041, 'Strike', 1000, 3, 51041);

-- The skill sheet's other skills, active (use way 1) and assist (use way 2): a role that has not learned
-- them sees their names and what they do; they have no pictures of their own.
INSERT INTO t_skill (f_id, f_name, f_desc, f_use_way, f_icon_id) VALUES
    (53008, 'Whirling Blade', 'Spins the blade through every foe around you.', 1, 0),
    (52004, 'Iron Will', 'Raises your defence while your health is low.', 1, 0),
    (53009, 'Piercing Thrust', 'A thrust that passes through the guard of the foe.', 1, 0),
    (53017, 'Thunder Clap', 'Stuns the foes before you for a moment.', 1, 0),
    (53010, 'Rising Strike', 'Throws the foe into the air.', 1, 0),
    (52001, 'Keen Edge', 'Raises the damage of every strike.', 1, 0),
    (53011, 'Shadow Step', 'Steps behind the foe and strikes.', 1, 0),
    (53016, 'Flame Wave', 'A wave of flame rolls over the foes ahead.', 1, 0),
    (53012, 'Heaven Cleave', 'A great blow from above.', 1, 0),
    (52005, 'Swift Feet', 'You move faster for a while.', 1, 0),
    (53013, 'Frost Arrow', 'An arrow that slows the foe it strikes.', 1, 0),
    (53018, 'Storm of Blades', 'Blades rain down on the place you choose.', 1, 0),
    (52002, 'Hard Skin', 'Lowers the damage you take.', 1, 0),
    (52003, 'Deep Breath', 'Restores a little mana over time.', 1, 0),
    (53014, 'War Cry', 'Raises the attack of your team.', 1, 0),
    (53015, 'Last Stand', 'Heals you when your health runs low.', 1, 0),
    (53001, 'Steady Hand', 'Raises your chance to strike true.', 2, 0),
    (53002, 'Thick Hide', 'Raises your defence.', 2, 0),
    (53003, 'Quick Wits', 'Raises your chance to dodge.', 2, 0),
    (53004, 'Strong Heart', 'Raises your health.', 2, 0),
    (53005, 'Clear Mind', 'Raises your mana.', 2, 0),
    (53006, 'Sharp Eye', 'Raises your chance of a critical strike.', 2, 0),
    (53007, 'Iron Body', 'Lowers the damage of critical strikes on you.', 2, 0),
    (52006, 'Spirit Guard', 'Lowers the damage of spells on you.', 2, 0),
    (52007, 'Battle Rhythm', 'Raises your attack speed.', 2, 0),
    (52008, 'Hunter''s Sense', 'Raises the damage you deal to monsters.', 2, 0),
    (52009, 'Second Wind', 'Raises the health you restore.', 2, 0);
-- What the basic attack does, and the words of the skill detail: an active skill's kind, its type and the
-- unit of its cool-down.
UPDATE t_skill SET f_desc = 'A quick blow at the foe before you.' WHERE f_id IN (51011, 51021, 51031, 51041);
INSERT INTO t_language_flash (id, f_text) VALUES (2076, 'Active skill'), (2250, 'One foe'), (81, ' s');

-- The item popup's texts: the binding line, the strengthen line, the appended attributes'
-- limit, the grade, a treasure map's spot, and the notice of a bag cell that changed.
INSERT INTO t_language_flash (id, f_text) VALUES (55, 'Bound'), (69, 'Binds when used'),
    (58, 'Fully strengthened: %d stars'), (59, 'Strengthened: %d stars'), (68, 'Limit '),
    (71, 'Limit reached'), (3160, ' grade'), (100163, 'Dig at %s (%d, %d)');
-- The attribute names the descriptions show (attribute types 0 to 10), the two equip points the
-- stand-in goods use, and the word for nothing there: no job asked of goods any job may use, and no
-- spouse, guild or realm on the character's properties.
INSERT INTO t_language_flash (id, f_text) VALUES (57, 'Strengthen'), (2683, 'Attack'), (3153, 'Defence'),
    (2736, 'Critical'), (3146, 'Dodge'), (2901, 'Max health'), (2128, 'Max stamina'), (2188, 'Max mana'),
    (2690, 'Attack speed'), (2940, 'Move speed'), (2308, 'Hit'), (2819, 'Weapon'), (3206, 'Armour'),
    (66, 'None');
INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES
    (786, 'LANGUAGE_ITEM_CHANGED', 'The item has changed; look at it again.', 0, 0);
-- The stand-in world's fight (tools/standin/StandInMeadow.cpp): the basic attacks strike their target
-- directly, with the plain-attack bone effect the client loads at start-up as their hit, so a hit hurts
-- the monster's figure and the killing one plays its death.
UPDATE t_skill SET f_effect_id2 = 10552 WHERE f_id IN (51011, 51021, 51031, 51041);
-- The skill sheet's level-up button.
INSERT INTO t_language_flash (id, f_text) VALUES (4898, 'Level up');
-- The stand-in world's buffs (tools/standin/StandInBuff.cpp): the blessing every role enters with and
-- the four restorative supplies, whose hurt value is the amount one drug adds.
INSERT INTO t_skill_effect (f_id, f_hurt_value, f_icon_id, f_effect_id, f_name_i18n, f_desc_i18n) VALUES
    (91001, 0, 5969, 0, 'Blessing', 'Experience from monsters is raised for a while.'),
    (90001, 3000, 0, 0, 'HP supply', 'Restores HP when it runs low.'),
    (90004, 9000, 0, 0, 'Great HP supply', 'Restores HP when it runs low.'),
    (90002, 2000, 0, 0, 'MP supply', 'Restores MP when it runs low.'),
    (90005, 6000, 0, 0, 'Great MP supply', 'Restores MP when it runs low.');
INSERT INTO t_language_flash (id, f_text) VALUES (38, 'Value ');

-- The NPC dialog: the warden keeps a shop (the potion, the herb and the healing draught) and a warehouse, the gatherer gives
-- and takes task 70001 (its dialogue lines below); the row names, the line of a quest not yet
-- done and the ten-thousands unit of the reward amounts.
UPDATE t_npc SET f_functions = '2,8', f_goods = '2001,1001,2014', f_portrait_id = 20001 WHERE f_id = 20001;
UPDATE t_npc SET f_functions = '1', f_portrait_id = 20001 WHERE f_id = 20002;
-- The pedlar whose goods the bag's shop button sells anywhere (the carried shop), the supplies' draughts
-- among them; on no map.
INSERT INTO t_npc (f_id, f_map_id, f_name, f_goods) VALUES (1061, 0, 'Pedlar',
    '2001,1001,3001,2014,2015,900036,900037');
INSERT INTO t_task_dialog VALUES (1, 70001, 1, 20002, 1, 'Slimes have come down from the hills.'),
    (2, 70001, 1, 20002, 2, 'Will you drive three of them off for me?'),
    (3, 70001, 2, 20002, 1, 'Thank you, the herbs are safe again.');
INSERT INTO t_language_flash (id, f_text) VALUES (6314, 'Shop'), (2098, 'Warehouse'), (2224, 'Dungeons'),
    (2295, 'Forge'), (2245, 'Strengthen'), (2399, 'Chat'), (100115, 'City war sign-up'), (3693, 'Prestige shop'),
    (5531, 'Skill exchange'), (7099, 'Secret realm'), (401, 'Come back when the task is done.'),
    (100192, 'x10k');

-- The stand-in guild every role leads: its level's member limit, the job and post names of
-- its member list, and the texts of its main window (quit and dismiss questions, the tip of
-- a function not yet open).
INSERT INTO t_gang (f_id, f_name, f_level, f_member_limit) VALUES (1, 'Hall', 1, 30), (2, 'Great Hall', 2, 40),
    (3, 'Grand Hall', 3, 50);
INSERT INTO t_language_flash (id, f_text) VALUES (4984, 'Warrior'), (4983, 'Mage'), (5291, 'Archer'),
    (4982, 'Priest'), (3520, 'Member'), (2452, 'Master'), (2226, 'Deputy master'), (5558, 'Elder'),
    (5559, 'Law executor'), (5560, 'Steward'), (6306, 'Not open yet.'), (100270, 'Dismiss the guild?'),
    (100271, 'Leave the guild?'), (171, 'You are already in a guild.'),
    (173, 'Leave your guild before founding one.');
-- The four attribute boxes of the guild list and the recommended guilds: the level's bonus, the
-- beast's reward level, the city-war standing and the secret realm's reward level.
INSERT INTO t_language_flash (id, f_text) VALUES (100217, 'Lv %d bonus'), (6494, ' beast'),
    (100216, 'City lord'), (100215, 'Runner-up'), (100195, '-guild round'), (1144, '-level realm');

-- The guild's guardian beasts of the stand-in world (tools/standin/StandInGuildBeast.cpp):
-- a worship costs one Meadow Herb; the free list and the paid list of rewards, four each (one
-- for each reward slot of the altar); the beast's own animation and the two worship animations.
INSERT INTO t_faction_shen_shou (f_id, f_name, f_animation_id, f_level, f_item_id, f_item_count, f_reward1, f_reward0,
                                 f_animation1, f_animation2)
    VALUES (1, 'Jade Slime', 181001, 1, 1001, 1, '2001*3;3001*1;1001*2;3002*1', '2001*1;1001*1;3001*1;3002*1',
            181011, 181012),
           (2, 'Dusk Bat', 181002, 2, 1001, 2, '2001*4;3001*1;1001*3;3002*1', '2001*2;1001*1;3001*1;3002*1',
            181011, 181012);
-- The beasts' animations (layouts under 20130323/boneanimation/): each beast standing, and the
-- worship's glow, small for a worship and large for the last one. The name picture of a beast is
-- its animation's resource name followed by "z.png", in the beast sheet.
INSERT INTO t_skill_resource (f_id, f_resource_name, f_c2, f_folder, f_c4, f_under_id, f_front_id, f_offset_x,
                              f_offset_y, f_copies, f_c10, f_shake, f_pool_max)
    VALUES (181001, 'shenshou_tortoise.ccbi', 0, '20130323/boneanimation/', 0, 0, 0, 0, 0, 0, 0, 0, 2),
           (181002, 'shenshou_crane.ccbi', 0, '20130323/boneanimation/', 0, 0, 0, 0, 0, 0, 0, 0, 2),
           (181011, 'shenshou_worship.ccbi', 0, '20130323/boneanimation/', 0, 0, 0, 0, 0, 0, 0, 0, 2),
           (181012, 'shenshou_worship_big.ccbi', 0, '20130323/boneanimation/', 0, 0, 0, 0, 0, 0, 0, 0, 2);
-- The prestige shop's rows (tools/standin/StandInArena.cpp sells them): the shop row the purchase
-- names, its goods and the line the shop shows under the goods' name.
INSERT INTO t_shop_shengwang (f_id, f_goodmodel_id, f_c2, f_c3, f_desc)
    VALUES (1, 2001, 0, 1, 'A potion for the next bout.'), (2, 1001, 0, 1, 'Worship the guild''s beast with it.'),
           (3, 3001, 0, 1, 'A blade for the arena.');
-- The city war: the vacant guild or member, an open bracket slot, the city posts and the war-start question.
INSERT INTO t_language_flash (id, f_text) VALUES (100114, 'Vacant'), (3417, 'To be decided'),
  (2340, 'City lord'), (100121, 'City deputy'), (100122, 'City elder'), (100120, 'City guard'),
  (100135, 'The city war has begun. Enter the war map?');
-- The ranking window's column titles (place, name and each board's value), the tips under the
-- boards and the own place when it is off the board (tools/standin/StandInRank.cpp).
INSERT INTO t_language_flash (id, f_text) VALUES (1436, 'Place'), (2301, 'Name'), (5405, 'Power'),
    (425, 'Level'), (5402, 'Copper'), (4623, 'Realm'), (413, 'Mount power'), (6354, 'Treasure'),
    (100308, 'Wing level'), (411, 'Not ranked'), (100131, 'Boards are counted again every hour.'),
    (100132, 'Guilds rank by their members'' power.');
-- The realms the ranking window's realm board names (its rows' values are realm ids).
INSERT INTO t_realm (f_id, f_name, f_desc) VALUES (102, 'Tempered Body', 'The body is hardened.'),
    (103, 'Open Meridians', 'The channels run free.'), (104, 'Inner Flame', 'A fire burns within.'),
    (105, 'Clear Spirit', 'The spirit sees far.'), (106, 'Still Mind', 'Nothing stirs the mind.');
-- The realm each refinery skill of the skill sheet asks for (its condition row names it).
INSERT INTO t_realm_lianyao (f_skill_id, f_realm_id) VALUES (70016, 102), (70017, 102), (70018, 103), (70019, 103),
    (70020, 104), (70021, 104), (70022, 105), (70023, 106);
-- Their previews: the figure stands in the left of the preview's stage (640 x 260), facing right, and plays
-- the skill every four seconds; no target is set up on the stand-in stage.
INSERT INTO t_skill_preview (f_skill_id, f_name, f_c2, f_pair_count, f_c12, f_c13, f_c14, f_c15, f_c16) VALUES
    (70016, '200,60', 0, 0, 4, 2, 0, 0, 0), (70017, '200,60', 0, 0, 4, 2, 0, 0, 0),
    (70018, '200,60', 0, 0, 4, 2, 0, 0, 0), (70019, '200,60', 0, 0, 4, 2, 0, 0, 0),
    (70020, '200,60', 0, 0, 4, 2, 0, 0, 0), (70021, '200,60', 0, 0, 4, 2, 0, 0, 0),
    (70022, '200,60', 0, 0, 4, 2, 0, 0, 0), (70023, '200,60', 0, 0, 4, 2, 0, 0, 0);
-- The forge's star levels of a piece, now and at most.
INSERT INTO t_language_flash (id, f_text) VALUES (100306, 'Star %d');
-- The skill preview's chance line, before the chance of the previewed skill.
INSERT INTO t_language_flash (id, f_text) VALUES (6787, 'Chance to trigger ');
-- The refinery skills' names and what each does, as the skill window's refinery page and preview show them.
INSERT INTO t_skill (f_id, f_name, f_desc, f_icon_id) VALUES
    (70016, 'Ember Burst', 'Flames burst from the furnace around you.', 0),
    (70017, 'Frost Veil', 'A veil of frost slows those who strike you.', 0),
    (70018, 'Stone Skin', 'Your skin hardens against blows for a while.', 0),
    (70019, 'Thunder Seal', 'A seal of thunder stuns the foe it strikes.', 0),
    (70020, 'Wind Step', 'The wind carries you swiftly out of danger.', 0),
    (70021, 'Venom Mist', 'A poisonous mist wears down the foes around you.', 0),
    (70022, 'Spirit Drain', 'Drains the spirit of a foe into your own.', 0),
    (70023, 'Golden Bell', 'A golden bell guards you from one deadly blow.', 0);
-- The garden's alchemy (tools/standin/StandInGardenSide.cpp): two recipes of the
-- first kind making the potion from meadow herbs, and the pharmacist's first
-- three levels, the first allowing both recipes.
INSERT INTO t_liandan VALUES (1, 2001, 0, 0, 1, 0, 0, '1001,2;2001,1', '1001,2;2001,1', 0, 'Herb Potion', 0, 0,
    5, 90),
    (2, 2001, 0, 0, 1, 0, 0, '1001,5;2001,2', '1001,5;2001,2', 0, 'Strong Herb Potion', 0, 0, 10, 70);
INSERT INTO t_lianyaoshi VALUES (1, 'Apprentice', 100, 50, 5, 5, 20, 1, 1, 1, 0, 0, 0, '1,2'),
    (2, 'Journeyman', 300, 100, 10, 10, 40, 2, 2, 2, 0, 0, 0, '1,2'),
    (3, 'Master', 900, 200, 20, 20, 80, 4, 4, 4, 0, 0, 0, '1,2');

-- The stand-in world's two carried mounts (tools/standin/StandInHorse.cpp): their models'
-- names, which the mount window shows, their figures (drawn by art.txt: a horse, a wolf) and
-- the ride button's two captions. The chestnut advances to the charger, the stage the mount
-- window's > shows.
INSERT INTO t_horse_model (f_id, f_icon_id, f_avatar_id, f_jinjie, f_name) VALUES
    (8101, 8101, 777803, 8103, 'Chestnut Horse'), (8102, 8102, 777811, 0, 'Grey Wolf'),
    (8103, 8101, 777803, 0, 'Chestnut Charger');
INSERT INTO t_language_flash (id, f_text) VALUES (2114, 'Dismount'), (3205, 'Ride'),
    (2727, 'Common blood'), (100123, 'Swift blood');

-- The demon pot codex's 36 demons, four to each of its nine maps (the codex window's map buttons name the
-- maps): a slime, a mushroom, a bat and a slime lord of the map's region, with the meadow's monsters as their
-- portraits, rising in level map by map. Each asks for three goods the role can carry (the herb, the potion
-- and the hay), by "goods#count#monster" segments whose first monster is the demon's portrait.
INSERT INTO t_goods_dc (f_id, f_c1, f_c2, f_c3, f_c4, f_c5, f_c6, f_c7, f_c8, f_c9, f_c10, f_c11, f_c12, f_c13,
    f_c14)
WITH RECURSIVE demon(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM demon WHERE id < 36),
    region(map, name) AS (VALUES (1, 'Meadow'), (2, 'Forest'), (3, 'Marsh'), (4, 'Hill'), (5, 'Cave'),
        (6, 'River'), (7, 'Ruin'), (8, 'Peak'), (9, 'Abyss')),
    kind(slot, name, monster) AS (VALUES (1, 'Slime', 72001), (2, 'Mushroom', 72002), (3, 'Bat', 72003),
        (4, 'Slime Lord', 72001))
SELECT demon.id, 0, region.name || ' ' || kind.name,
    '1001#' || (2 + kind.slot) || '#' || kind.monster || ',2001#' || region.map || '#' || kind.monster ||
        ',4202#' || (1 + region.map) || '#' || kind.monster,
    'A ' || lower(kind.name) || ' of the ' || lower(region.name) || ', boiled down in the pot.', 0, 0,
    10 * region.map + 2 * kind.slot, 8 * region.map + kind.slot, 50 * region.map + 10 * kind.slot,
    2 * region.map + kind.slot, region.map + kind.slot, 0, 0, 5 * region.map + kind.slot - 1
FROM demon JOIN region ON region.map = (demon.id - 1) / 4 + 1 JOIN kind ON kind.slot = (demon.id - 1) % 4 + 1;
