# Waking at Mercenary Inc after the Evil Cave.
[guest ZOZIZU; at darkness; outro; silence]
(lina): Wake up. Come on, Scales, wake up. If you don't, I'm selling your sword. ...Please wake up. [voice v_lina_conv_wakeup]

[at guild-hall; intro; music musTown]
lina> happy: His tail moved! Boss, his tail moved! [stand lina>]
d< sad: Oof... Mercenary Inc? How did I get here? And why is the back of my head full of gravel? [voice v_d_conv_relief]
lina>: I carried you. Well, the front half of you. Don't you ever jump between me and an explosion again.
duzeraz>: Easy, lad. She has told me what you met down there, and I'd dearly like to hear that she was exaggerating. [slideR lina]
d< sad: It was a Dargon, sir. Only a small one.
duzeraz> sad: So the Dargons are back. I had hoped to be comfortably dead before that happened.
duzeraz>: You need that Oracle, and quickly. I've been asking around while {lina} sat by your bed for two days.
lina>: Okay, nobody needed that part. It was a comfy chair. [voice v_lina_conv_okay]
duzeraz>: Go and get some soup in you, {lina}. Now, lad: there is an oracle, on Orc Isle, just east of town. [outR lina; slideR duzeraz]
d< happy: Truly? Then I'll go at once!
duzeraz>: Not alone, you won't. Orcs flatten strangers. But I have someone on the payroll who knows the way.
duzeraz>: You may want to hold on to something. ZOZIZU! Job for you!
(zozizu)>: WOOOOOOO! STAND AWAY FROM THE DOOR! ALSO THE WALL! [voice v_p_woo2; shake]
duzeraz> sad: That's the third door this month. She's all yours, lad.
zozizu> happy: ZOZIZU IS HERE! THIS IS HAMMER! YOU ARE THE TAIL BOY? WE GO EAST! WE GO NOW! [outR duzeraz]
d< shocked: How do you do? I've only just regained consciousness, so perhaps... [voice v_d_conv_huh]
zozizu> happy: GOOD! BRING IT WITH YOU!
lina> smug: Soup can wait. I'm coming too. Somebody has to carry the front half of you home.
[outro]
