# Green Pass, the first room: two friends are waiting.
[join mari kaz; at green-pass; intro; music musCutNormal]
kaz<: You are late, dragon. We left after you and have been here since dawn. Did you go round the lake twice?
mari< happy: There he is! The princess told us everything! We came as fast as we could!
d> happy: {mari}! {kaz}! Oh, I am glad to see you. It was three times.
mari< sad: Poor {lina}. I've been so worried I built two new guns. Um, who's the shiny grandpa?
dezeda> happy: What vision is this? A desert rose, beneath a hat like the dome of heaven! Dezeda, madam. Thy servant.
mari< happy: Hee hee! Nobody's ever called me a plant before. [voice v_mari_conv_giggle]
dezeda> shocked: But hist! Do not turn round. There is a DEMON behind thee. Say the word, and I shall smite it.
kaz< angry: Grrr. Dragon, your antique is pointing at me. Put it away, or I will. [voice v_kaz_conv_grr]
d>: Nobody is smiting anybody! We're all on the same side, and it's the side that is going up that mountain. Now, please!
[outro]
