# The ending, and the credits. The party wakes in Port Breeze.
[wake PORTTOWN; at abyss-collapsing; stand ending-picture-da; intro; music musCutSad]
(dargon-king)>: NO... I AM THE END OF WORLDS... I DO NOT LOSE TO CRUMBS...
(dargon-king)>: WHAT IS THAT LIGHT? PUT IT OUT! IT IS GETTING INTO THE CRACKS! [sound Sound_MonsterRoar2; shake 90 3]
d< angry: Fire, earth, wind and water, sir. I hope that they disagree with you. Now, crystals! CLOSE! [inN ending-picture-c; shake 90 3]
(dargon-king)>: MY REALM! IT IS COMING APART! I WAS... STILL... HUNGRYYYYY! [outN ending-picture-c ending-picture-da; sound Sound_MonsterRoar2; shake 90 3]
lina< happy: You did it, {d}! Now for the part where we leave very, very fast! [outL d]
d> shocked: The ground is going! {lina}, {mari}, {kaz}, hold on to each other!
lina< shocked: There's nothing to stand on! Even the dark is breaking!
mari< sad: I can't reach! You're all drifting away! I can't see you! [outL lina]
kaz> shocked: Sheriff! Take the end of the scythe! No, the OTHER... where are you? [outL mari; outR d]
lina< shocked: Your hand! Give me your hand! {d}! [outR kaz]
[outL lina; outro]

[at darkness; intro; silence]
d> sad: ...{lina}?
d> sad: {mari}? Do cry, if you can. I could follow the sound.
d> sad: {kaz}? Say something unkind. Anything at all.
d> sad: Nobody. Oh... I should never have let them come. [voice v_d_conv_ugh]
d> shocked: {LINA}! {MARI}! {KAZ}!
d> sad: The portal must be shut by now. So it worked. There will be bluebells in the spring. That's... that is something.
d> shocked: Oh! That was the last bit of floor. [voice v_d_conv_surprise]
d> sad: I arrived by falling, so I suppose it's tidy. I only wish I had learned to fly. Goodbye, everyone. It was a lovely world.
lina< happy: GOTCHA! Told you that scarf was too long! [music musBattleNormal]
d> shocked: Hrrk! {lina}?! You're alive! You're on a rope! What is the rope on?
lina< smug: Best thing I ever stole. Heave, everybody!
koras< happy: Dragon aboard! Didn't I say you'd want someone standing by? Welcome to my ship! [at flying-ship; outL lina]
d> shocked: Madam Koras! But the portal! I closed it!
kaz< smug: Very nearly. Malloc, Orrora and the princess are holding the last yard of it open. Malloc is complaining. [outL koras]
mari< happy: She scooped us right out of the dark! It's a boat, and it FLIES! I finally got to ride a boat! [outL kaz]
d> happy: You're all here. You're all... oh, I am so happy that I feel quite peculiar.
koras<: Hold tight! That gap's closing, and I mean to go through it sideways! [outL mari]
d> shocked: No, it isn't the happiness. Does the deck have to go up and down like that?
koras< happy: And we're through! Clear skies! ...Is he meant to be that shade of green?
d> sad: Urp. Excuse me. I think I am going to lie down now, whether I want to or not. [voice v_d_conv_ugh]
koras< shocked: An airsick dragon. Now I've seen everything. Not on the ropes, lad!
lina< happy: Ladies and gentlemen, the saviour of the world. Sleep tight, {d}. I've got the front half. [outL koras]
[outro]

[at darkness; intro; silence]
(lina): Wake up... Hey. Wake up. [voice v_lina_conv_wakeup]
(d)<: Mmf. Five more minutes, Mother. I had such a strange dream. There was a cow.
(lina): Wake UP, Scales, or I'm getting the stick. [voice v_lina_conv_wakeup]
[outro]

[at bedroom; intro; music musCutNormal]
d<: I'm up! I'm up. Where is this? It isn't moving. I like it.
lina> happy: The inn at Port Breeze. Good morning, hero. Well, good afternoon.
d< sad: Ugh, my head. Have I slept right through breakfast? [voice v_d_conv_ugh]
lina> smug: Three of them.
d< shocked: THREE DAYS?! [voice v_d_conv_surprise; shake]
d<: And you've been in that chair all the while. Don't tell me: it's a comfy one.
d<: But where are {mari} and {kaz}? They're all right, aren't they?
lina>: Not a scratch. {mari} went home to see her dad. She left you a card. It's still a bit damp.
lina>: And {kaz}, nobody knows. He stood by your bed for a day, said "Tch", and swished off.
d< sad: Oh. Yes, of course. The quest is over, so there's no reason for everyone to stay.
d<: It really is over, isn't it? There's nothing in the sky but sky. We saved the world.
lina> happy: We did. A lost lizard and a pickpocket. I keep going to the window to check it's still there.
lina>: So, no more instructions. You can do whatever you like. What's it going to be?
d< sad: I don't know. I think what I'd like is what we were already doing. With everybody.
duzeraz> happy: THERE he is! Up you get, lad! Three days in bed! Even I'm impressed! [shake]
d< shocked: Mr Duzeraz! That was the door! [outR lina; voice v_d_conv_surprise]
duzeraz>: Zozizu's been giving me lessons. Now, Mercenary Inc has a new job, and I'm putting my best team on it.
d<: Team, sir? But there are only two of us left. [voice v_d_conv_huh]
mari> happy: Hello, {d}! Surprise! I only went home to get Papa to sign my form! I'm a mercenary now! [outR duzeraz; voice v_mari_conv_hello]
kaz>: Hmph. The crag was draughty. And this company offers a pension. Do not make the face. [voice v_kaz_conv_hmp]
lina< happy: Hey! {mari}! {kaz}! You sneaks, you kept a secret from ME? I'm so proud. [voice v_lina_conv_hey]
duzeraz>: My two newest recruits. Now listen: something nasty has woken in the central islands, west of this port. [outR mari kaz]
lina<: Ruins? Monsters? Unspeakable peril?
duzeraz> smug: All three, and it pays. You might call in at Vitrenne, too; there's an orc been asking for you. Well?
d< happy: What do you say, everyone? [outR duzeraz; inL mari kaz]
lina< happy: Yesss! Dibs on anything shiny! [voice v_lina_conv_yess]
mari> happy: Yay! I packed sandwiches! And a spare gun for the sandwiches! [voice v_m_yay1]
kaz> smug: Heh. Try to keep up. [voice v_kaz_conv_heh]
d< happy: Then let's go. It's a beautiful morning, and I'm going to say so to everything we meet! [voice v_d_letsdothis]
[outro]
[at darkness; music Music_Title; cinematic CS_CreditRoll]
