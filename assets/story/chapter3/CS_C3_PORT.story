# Arriving in Port Breeze.
[at port-town; intro]
d> happy: So that's the sea! It goes all the way to the edge. Might we stop a moment? My feet are still full of tunnel.
lina> happy: Okay, here's the plan: bath, shops, fried fish, bed. Then more fish. [voice v_lina_conv_okay]
mari>: Um. I don't think {kaz} likes the plan. He's glaring at a seagull. [inR kaz; voice v_mari_conv_um]
kaz< angry: Eat quickly. Every hour you spend on fish, Orrora spends under siege.
kaz<: Rita did not take the Necropolis alone. Sylandra opened the gates to her. A trusted counsellor. A traitor.
d>: Sylandra. That's the name you shouted when you were being... woken.
kaz<: She rules there now, in Rita's name. Her first order was to burn the forests around the Earth Shrine.
kaz< angry: Her second was to dig a moat, so that no help could reach it. It is all swamp now.
mari> sad: The whole forest? And the Guardian's still in there, all on her own?
kaz<: Against a horde of demons, day and night. She has held them off for weeks.
kaz< sad: She is stronger than any of them. But she will insist on not hurting them much.
lina>: Don't take this the wrong way, but those are your people. Why is a demon on the Guardian's side?
kaz<: She was once kind to someone who had done nothing to earn it. I respect her. That is all you are getting.
d>: It's plenty. We'll buy what we need and leave at once. Which way? [voice v_d_conv_okay]
kaz<: South to the Fork, then through the Spider Cave. Yes, sheriff, it is called that for the reason you fear. Keep up.
[outro]
