# Orc Isle, after the boss: the Orcracle, and what the whole journey is for.
[dismiss ZOZIZU; at orc-isle; intro; music musCutNormal]
orc-master< happy: Magnificent. I can hear colours. Let me find my teeth and we'll make it best of three.
(orcracle?)<: You will do no such thing. I foresaw this headache on Tuesday and I still don't care for it.
orc-master< shocked: Great Orcracle! I was only keeping out the riff-raff! [inR orcracle; turn orc-master]
orc-master< sad: ...The riff-raff won. I shall go and lie down in the sea.
orcracle<: Mind the crab. No, the other one. Ah, well.
orcracle< happy: Now, who is that making my shelves rattle? Is that my little Zozizu? [outL orc-master]
zozizu> happy: AUNTIE! ZOZIZU BROUGHT YOU A LIZARD!
orcracle<: So I see, petal, and you've hardly dented him. Run along and play while the grown-ups discuss the end of the world.
zozizu> happy: OKAY! ZOZIZU SAW A ROCK THAT LOOKED SMUG!
d>: Madam, are you the Oracle? I have come a very long way, and mostly downwards. [outR zozizu]
orcracle<: Orcracle, dear. It's an orc thing. And yes, you may; no, it isn't too late; and it's behind the third hut.
d> shocked: I hadn't asked anything yet. ...But thank you, especially for the second one.
orcracle< sad: Don't thank me. The Dargons have eaten their own world down to the rind, and now they are clawing a portal into ours. [music musCutSad]
orcracle<: The one you met squeezed through a crack. When that crack becomes a door, they will come in thousands.
lina> shocked: Thousands? Of those? It took both of us and most of a cave to stop one!
orcracle<: Quite. But your friend knew all that before he landed. Didn't you, dear?
lina>: Scales? Is there something you'd like to share with the class?
d> sad: We dragons have held the Dargons back for an age. When the Elders felt the portal forming, they sent me to close it.
d> sad: There. Oh, it's good to say it aloud. I didn't want to frighten anybody. [voice v_d_conv_relief]
lina> shocked: {d}, you've been carrying the whole world around, and you let me give you grenades as well?
d>: You were being so kind. It seemed rude to mention it.
d>: The trouble is, madam, they didn't tell me how. It was rather a short briefing.
orcracle<: It always is. You need four crystals: fire, earth, wind and water. Together they can stitch the sky shut.
orcracle<: Each is kept by a guardian, and they don't hand them out for asking nicely. You must win over all four.
d>: Asking nicely is my strongest skill. But I'll try. Where do I begin?
orcracle<: South, in the desert, with Malloc, the Fire Guardian. He is going to be very rude to you. Take water.
d>: South. Malloc. Water. Is there anything else?
orcracle< sad: One thing. Portals don't tear from one side only. Somebody here is pulling.
orcracle< angry: Her name is Rita. A witch, as old as spite and twice as patient. She has reached for a crystal before.
orcracle<: Whenever I look at her future, she looks back and waves. Be careful of her, little dragon.
orcracle<: Now, go by way of Smalltown. Somebody there is about to need a handkerchief.
lina>: That's oddly specific. Come on, Zozizu, we're... Zozizu?
d> shocked: It has gone quiet. How long has it been quiet? How does someone that loud slip away?
lina>: She does that. She'll turn up when something needs breaking.
lina>: So. Four guardians, one witch, thousands of monsters and no pay.
lina> smug: And four priceless crystals that nobody's ever managed to steal. As if I'd let you go without me.
d> happy: We are only borrowing them. But... I'm very glad. Back to Smalltown, then, and after that, south!
[outro]
