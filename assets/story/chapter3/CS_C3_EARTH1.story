# Earth Shrine, the last room: the Earth Crystal. No battle follows.
[give QUEST_EARTH 1; at earth-shrine; intro; music musCutSad]
orrora< happy: There you are, {kaz}. The shouting stopped, so I thought it must be you. You've got thin.
kaz>: Lady Orrora. Sylandra has fallen. The siege is over. You are... unhurt?
kaz>: I have brought the dragon. The other two could not be prevented.
orrora< happy: Friends! You've brought friends. I always said you would sprout eventually.
d>: Hello, madam. My name is {d}, and I am ready for your trial. Would you like to hit us here, or outside? [voice v_d_conv_hey]
orrora<: Oh, you've been to see Malloc. No, {d}. You waded through a swamp to help someone you'd never met. Would you like the crystal?
d> shocked: ...Yes, please? [voice v_d_conv_yes]
orrora< happy: Here you are, then. I've been using it to keep the seedlings warm.
narrator: Received the Crystal of Earth! [sound Sound_Receive]
lina> shocked: Wah! That's it? You can just ASK for priceless things? [voice v_lina_conv_wah]
orrora<: {d} can. It wouldn't work for you, dear, but do keep the spoon.
mari> sad: Miss Orrora, we came through your forest. I'm so sorry. It's all gone.
orrora<: Oh, don't fret over that. It was only a few thousand years' work. These things happen.
kaz> angry: They do NOT just happen! I let them happen! [voice v_kaz_conv_grr; shake]
orrora< sad: Ah. There it is.
kaz> sad: I was warned about Sylandra, and I was too proud to listen. It was my city. My soldiers. My torches.
orrora<: {kaz}, you lost everything you had, and the first thing you did was cross a desert to find help for me.
kaz> sad: I came too late. Be angry, at least. I could bear that.
orrora< happy: I'm afraid I am going to thank you instead. Thank you. Ash is very good for bluebells. Come and see in the spring.
kaz>: Tch. ...There is smoke in my eye. From the forest. [voice v_kaz_conv_tch]
lina> smug: That fire's been out for weeks, Sunshine. [voice v_lina_conv_giggle]
orrora<: Now, I have a favour to ask. I should like you to go on travelling with {d}.
kaz> shocked: My place is here, guarding you. Or in exile. I had selected a crag.
orrora<: The crag will keep. Rita won't. And you have been doing so much better since you were repotted.
kaz>: ...If it is your wish. They would be dead in a week without me.
orrora<: The Wind Crystal lies to the north, {d}, in Vitrenne. Take the Crystal Bridge from Port Breeze. And do look after him.
d> shocked: Me? Look after him? But he has a scythe. [voice v_d_conv_huh]
orrora< happy: The prickly ones need the most watering.
d> happy: Then I shall. Thank you, madam, for everything. Two crystals, everyone! North! [voice v_d_thank2]
[outro]
