# Vitrenne again: north, and a thank-you.
[at castle-town; intro]
duzeraz<: Ahh. A bench will do. Now then: when Rita went out of that window she turned north, and there's nothing north but snow and the last guardian. [inL d]
duzeraz<: Cross the Great Plains and go through the Icy Pass. There's a town up there, Warm Yeti. Ask for news. Wear a vest.
d>: North to Warm Yeti. Thank you, sir, for everything. ...He's asleep. He has earned it.
lina<: Hey, you three go on ahead. There's someone I need to thank. I'll catch you up. [outL duzeraz; voice v_lina_conv_hey]
d>: Very well. But if you aren't back by sunset, I am starting with the towers. [voice v_d_conv_okay]
mari> sad: Please don't get kidnapped again. I've run out of places to put new guns. [outR d]
lina< happy: Ten minutes, Sheriff. I won't even use the door. [voice v_lina_conv_giggle]
[outro]

[at castle-hall; intro]
lina< happy: Hello, Highness. Brought your tiara back. Also, you've got cat hair on your sleeve, and a feather. [inL princess; voice v_lina_conv_hello]
princess> smug: I cannot think how. You might keep the tiara, you know. There has always been a spare. In your size.
lina< sad: I know. Not yet. I just wanted to say thanks. For coming after me, this time. [voice v_lina_conv_cry]
princess> happy: I was six, last time. Now shoo, before Father sees you and orders another swan. And mind the third step.
lina< happy: I always do. [voice v_lina_conv_giggle]
[outro]
