# Vitrenne, after the ending: an orc has been asking for the party.
[at castle-town; intro]
lina> happy: Hey, Vitrenne! Back again, and this time nobody is splitting up. I've brought string. [voice v_lina_conv_hey]
d>: Mr Duzeraz said that somebody here was asking for us. I wonder how we shall know him.
orc<: Excuse me. So sorry. Would you be the people who saved the world? I can come back if it's a bad time.
d> happy: Hello! Not at all. What beautiful manners! Haven't we met? [voice v_d_conv_hey]
mari> shocked: Eep! An orc! A great big orc! He's got tusks on his tusks! [voice v_m_eep]
d>: It's all right, {mari}. I remember now: Orc Isle. He was the one Miss Zozizu was trying to smash.
lina< smug: Oh, yeah! You were holding a tray of scones. She thought it was a shield. [turn lina]
mari> sad: Waaah, I'm sorry I screamed! That was so rude! They're lovely tusks! [voice v_mari_conv_waaah]
orc< happy: Please don't worry. And it was only a glancing smash. We've kept in touch.
lina<: So what brings you up here? You're a long way from your oven. [turn lina]
orc< sad: It's my cousins. There is another clan, on a coral island to the northwest. Quiet people. They do a lot of basketwork.
orc< sad: Lately they've taken to raiding. Boats, villages, each other. It isn't like them at all.
kaz>: Orcs, raiding. Forgive me if I do not faint. [outR mari]
orc<: Quite. But I went to have a word, and the beach was covered in bones. Huge black ones. They were still warm.
d> shocked: Black bones that never cool? Those are a Dargon's!
lina> shocked: Can't be. We shut the door. I was there, I had the rope. [turn lina]
d>: Pieces must have fallen through when their world broke up. And somebody has been collecting them.
mari> sad: Who'd want to collect those? What's wrong with stamps? [outR kaz]
orc<: That's what I hoped you might find out. The island is called Coral Skull. It's west of the Icy Pass.
d>: We'll go at once. Will you come with us?
orc<: I'll follow on. I ought to tell Zozizu first. She gets so hurt if there's violence and she isn't asked.
lina> happy: Tell her from a distance. Right, gang: Icy Pass, then turn left. [outL orc]
kaz> smug: Heh. I was beginning to find peace tedious. It has been nearly a week. [outR mari; voice v_kaz_conv_heh]
d>: Then it's settled. North and west, to Coral Skull. I do wish somewhere were called Pleasant Meadow.
[outro]
