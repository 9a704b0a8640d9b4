-- The texts of the stand-in road's connection prompts (the login screen's and the HUD's), in English.
INSERT INTO t_language_flash (id, keyid, f_text) VALUES
    (358, 'LANGUAGE_CONNECT_TIMEOUT', 'The game server cannot be reached. Try again.'),
    (100023, 'LANGUAGE_CONNECT_LOST', 'The connection to the game server is lost. Reconnect?'),
    (100024, 'LANGUAGE_CONNECT_AGAIN', 'Connecting to the game server again...');

-- The words of the quest texts: the task types, their short names and the names the NPC dialog's quest
-- rows put in brackets before a quest's name, the target prefixes, the status words, the NPC lead words,
-- the reward names and the weekly ring line.
INSERT INTO t_language_flash (id, keyid, f_text) VALUES
    (2078, 'LANGUAGE_TASKTYPE_MAIN', 'Main'),
    (2679, 'LANGUAGE_TASKTYPE_BRANCH', 'Branch'),
    (8008, 'LANGUAGE_TASKTYPE_WEEKLOOP', 'Weekly'),
    (8007, 'LANGUAGE_TASKTYPE_ESCORT', 'Escort'),
    (8006, 'LANGUAGE_TASKTYPE_TREASURE', 'Treasure'),
    (2457, 'LANGUAGE_TASKTYPE_OTHER', 'Other'),
    (100186, 'LANGUAGE_TASKTYPE_MAIN_SHORT', 'Main'),
    (100187, 'LANGUAGE_TASKTYPE_BRANCH_SHORT', 'Branch'),
    (100188, 'LANGUAGE_TASKTYPE_WEEKLOOP_SHORT', 'Weekly'),
    (100189, 'LANGUAGE_TASKTYPE_OTHER_SHORT', 'Other'),
    (2077, 'LANGUAGE_TASKTYPE_MAIN_BOX', 'Main'),
    (2678, 'LANGUAGE_TASKTYPE_BRANCH_BOX', 'Branch'),
    (2534, 'LANGUAGE_TASKTYPE_WEEKLOOP_BOX', 'Weekly'),
    (5528, 'LANGUAGE_TASKTYPE_ESCORT_BOX', 'Escort'),
    (2204, 'LANGUAGE_TASK_PREFIX_MONSTER', 'Defeat '),
    (2414, 'LANGUAGE_TASK_PREFIX_NPC', 'Talk to '),
    (2681, 'LANGUAGE_TASK_PREFIX_ITEM', 'Collect '),
    (2676, 'LANGUAGE_TASK_PREFIX_ACTION', 'Do: '),
    (3013, 'LANGUAGE_TASK_PREFIX_MOUNT', 'Tame '),
    (6625, 'LANGUAGE_TASK_CANACCEPT', 'available'),
    (2286, 'LANGUAGE_TASK_CANSUBMIT', 'ready to hand in'),
    (5489, 'LANGUAGE_TASK_GOTONPC', 'talk to the NPC'),
    (3101, 'LANGUAGE_TASK_ACCEPTED', 'in progress'),
    (2617, 'LANGUAGE_TASK_NPC_MET', 'done'),
    (2758, 'LANGUAGE_TASK_NPC_NOTMET', 'not yet'),
    (2104, 'LANGUAGE_TASK_SUBMITNPC', 'Hand in to '),
    (2653, 'LANGUAGE_TASK_ACCEPTNPC', 'Accept from '),
    (2980, 'LANGUAGE_REWARD_EXPERIENCE', 'Experience'),
    (4970, 'LANGUAGE_REWARD_COPPER', 'Copper'),
    (2921, 'LANGUAGE_REWARD_GOLD', 'Lijin'),
    (2912, 'LANGUAGE_REWARD_ZHENQI', 'True qi'),
    (1567, 'LANGUAGE_TASK_LOOPRING', 'Ring of the week %s');

-- The temporary bag's confirmations before destroying one item or all of them.
INSERT INTO t_language_flash (id, keyid, f_text) VALUES
    (100288, 'LANGUAGE_TEMPPACKAGE_DESTROY', 'Destroy the selected item?'),
    (100289, 'LANGUAGE_TEMPPACKAGE_DESTROYALL', 'Destroy every item of the temporary bag?');

-- The first-login guide's texts and the new-system popups' announcements.
INSERT INTO t_language_flash (id, keyid, f_text) VALUES
    (100001, 'LANGUAGE_GUIDE_WELCOME', 'Welcome to the meadow, traveller! Press Start to begin.'),
    (100003, 'LANGUAGE_GUIDE_JUMP', 'Drag across the jump button, then let go to jump.'),
    (100004, 'LANGUAGE_GUIDE_JUMPED', 'Well jumped!'),
    (100005, 'LANGUAGE_GUIDE_READY', 'You are ready for the road. Press Start.'),
    (100006, 'LANGUAGE_GUIDE_FIGHT_SKILL', 'A fighting skill book: learn it from your bag.'),
    (100007, 'LANGUAGE_GUIDE_SKILL_BOOK', 'A new skill book: learn it from your bag.'),
    (7033, 'LANGUAGE_GUIDE_OPEN_GUILD', 'Guilds are open to you.'),
    (7028, 'LANGUAGE_GUIDE_OPEN_REALM', 'The realm is open to you.'),
    (100028, 'LANGUAGE_GUIDE_OPEN_DEMONPOT', 'The demon pot is open to you.'),
    (100032, 'LANGUAGE_GUIDE_OPEN_MOUNT', 'Mount training is open to you.'),
    (100315, 'LANGUAGE_GUIDE_OPEN_STRENGTHEN', 'Equipment strengthening is open to you.'),
    (100180, 'LANGUAGE_GUIDE_OPEN_GAMEPLAY', 'Dungeons are open to you.'),
    (100183, 'LANGUAGE_GUIDE_OPEN_FORTUNE', 'Fortune telling is open to you.'),
    (100182, 'LANGUAGE_GUIDE_OPEN_BLACKMARKET', 'The demon black market is open to you.'),
    (100313, 'LANGUAGE_GUIDE_OPEN_DUNGEON2', 'A second dungeon is open to you.'),
    (100314, 'LANGUAGE_GUIDE_OPEN_DUNGEON3', 'A third dungeon is open to you.'),
    (100312, 'LANGUAGE_GUIDE_OPEN_WING', 'Wings are open to you.'),
    (100311, 'LANGUAGE_GUIDE_OPEN_FABAO', 'Treasures are open to you.');

-- The artifact window's grade names (numerals that join as 10 and 1 to 5 for grades 11 to 15, before
-- the grade word), success bands and the confirmations of automatic upgrading.
INSERT INTO t_language_flash (id, f_text) VALUES
    (2049, 'I'), (2080, 'II'), (2050, 'III'), (2319, 'IV'), (2081, 'V'), (4803, 'VI'), (4804, 'VII'),
    (4805, 'VIII'), (4806, 'IX'), (6925, 'X'),
    (100349, 'Very high'), (100350, 'High'), (100351, 'Fair'), (100352, 'Low'), (100353, 'Very low'),
    (100117, 'Upgrade automatically until the grade rises?'),
    (100118, 'Stop upgrading automatically?');
-- The login rewards' titles and day names.
INSERT INTO t_language_flash (id, keyid, f_text) VALUES
    (100336, 'LANGUAGE_SIGN_TITLE', 'Daily sign-in'),
    (2374, 'LANGUAGE_SEVENDAY_DAYS', ' days'),
    (100101, 'LANGUAGE_SEVENDAY_DAY1', 'Day 1'),
    (100102, 'LANGUAGE_SEVENDAY_DAY2', 'Day 2'),
    (100103, 'LANGUAGE_SEVENDAY_DAY3', 'Day 3'),
    (100104, 'LANGUAGE_SEVENDAY_DAY4', 'Day 4'),
    (100105, 'LANGUAGE_SEVENDAY_DAY5', 'Day 5'),
    (100106, 'LANGUAGE_SEVENDAY_DAY6', 'Day 6'),
    (100107, 'LANGUAGE_SEVENDAY_DAY7', 'Day 7');
-- The server page's area names and the recommended server's mark.
INSERT INTO t_language_flash (id, f_text) VALUES
    (100272, 'Servers $1'), (100273, 'Servers $1-$2'), (2654, 'recommended');
-- The meditation panel's partner line, its stand-up confirmation and the invitation to meditate as a pair.
INSERT INTO t_language_flash (id, f_text) VALUES
    (100109, 'Partner: $1'), (100110, 'End the meditation and stand up?'),
    (1498, '$1 asks you to meditate together. Accept?');
-- The quick-buy box: the yuanbao's name, the captions of the own money and of the total (the currency's
-- name and ":" follow the total's), and the warning when the money does not reach the total.
INSERT INTO t_language_flash (id, keyid, f_text) VALUES
    (100013, 'LANGUAGE_BUYING_YUANBAO', 'Yuanbao'),
    (100014, 'LANGUAGE_BUYING_OWN', 'Your $1:'),
    (4919, 'LANGUAGE_BUYING_TOTAL', 'Total '),
    (100015, 'LANGUAGE_BUYING_SHORT', 'Not enough $1 for this purchase');
-- The HUD's PK chooser: the four modes' names and the word after each.
INSERT INTO t_language_flash (id, f_text) VALUES
    (2309, 'Peace'), (2967, 'Team'), (2456, 'Guild'), (2167, 'All'), (100029, ' mode');
-- A level after its number (the other player's level, a rise-order goal's requirement) and the word after
-- a goal's requirement.
INSERT INTO t_language_flash (id, f_text) VALUES (2965, ' Lv'), (100276, ' needed');

-- The captions of the guild cheering's three options, over their numbers.
INSERT INTO t_language_flash (id, keyid, f_text) VALUES
    (100328, 'LANGUAGE_FACTION_ENCOURAGE_SMALL', 'Small cheer'),
    (100327, 'LANGUAGE_FACTION_ENCOURAGE_BIG', 'Big cheer'),
    (100326, 'LANGUAGE_FACTION_ENCOURAGE_GRAND', 'Grand cheer');

-- The settings' question before the game goes back to the login screen.
INSERT INTO t_language_flash (id, keyid, f_text) VALUES
    (100026, 'LANGUAGE_BACK_TO_LOGIN', 'Leave the game and go back to the login screen?');
-- The chat's line heads: each channel's word, the words of the server's own lines on the common channel,
-- and the words around the sender's and the addressee's names.
INSERT INTO t_language_flash (id, f_text) VALUES
    (100159, '[World] '), (2014, '[Team] '), (2011, '[Guild] '), (5766, '[Horn] '), (2013, '[Whisper] '),
    (100162, '[Notice] '), (100161, '[System] '),
    (3325, ': '), (4863, 'You'), (3213, ': '), (4864, ' to you'), (4865, 'To ');

-- The contact lists' words: the offline line and the units of its elapsed time, the search window's two add
-- buttons and the delete questions.
INSERT INTO t_language_flash (id, f_text) VALUES
    (2932, 'Offline'), (6097, ' for'), (405, ' min'), (2418, ' h'), (2749, ' months'), (2485, ' years'),
    (584, 'Add friend'), (1098, 'Block'), (312, 'Remove this friend?'), (313, 'Remove this enemy?');
-- The team's words: a nearby player without a team, and the captain's and the invited player's questions.
INSERT INTO t_language_flash (id, f_text) VALUES
    (5131, 'No team'), (2892, 'Applicant'), (541, 'Let them join your team?'),
    (542, ' invites you to a team. Join?'), (540, 'You are offered the lead of the team. Accept?');
-- The tip of a double sit asked of a player out of sight.
INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES
    (519, 'LANGUAGE_DOUBLESIT_NOT_IN_VIEW', 'That player is not in sight.', 0, 0);
-- The character window's words: what the property face writes for a guild, spouse or realm the role has
-- not, and what its tabs say for a system not open to the role yet; and the settings' display-mode question.
INSERT INTO t_language_flash (id, f_text) VALUES
    (66, 'None'), (100295, 'The realm opens at a higher level.'), (100296, 'Wear a pair of wings first.'),
    (100324, 'The treasures open at a higher level.'),
    (100284, 'Change the display mode? The game starts again to apply it.');
