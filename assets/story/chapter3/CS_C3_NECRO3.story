# Necropolis, after the boss.
[at necropolis; intro; music musCutEvil]
sylandra< angry: Traitor! You bring a dragon and two humans against your own kind? Rita would have made us great!
kaz>: She would have made you lunch. You were only ever the plate.
sylandra< sad: Curse you, traitor prince... May you never... have a home... again... [outL sylandra]
kaz> sad: She taught me to read, you know.
d> sad: I'm sorry. ...What happens now? Her army is still at the shrine. [music musCutSad]
kaz<: Not for long. Demons without a leader cannot agree on which way to face.
kaz<: By nightfall they will be fighting each other over the chair. They are no danger to Orrora now.
lina>: Or you could sit in it. That was the whole point, wasn't it? One kingdom, slightly used.
kaz<: No. They opened the gates to Rita because I had given them no reason to keep them shut. I will not rule by being the last one standing.
mari> sad: Um... but, {kaz}, then where will you go? [voice v_mari_conv_um]
kaz<: To the Earth Shrine, back across the bog. I will see Orrora one last time. I owe her an apology.
mari>: I don't like "last time". And you're not going by yourself.
kaz<: I could not if I wished. She has something for the dragon, and he would never find the way.
d> happy: That is perfectly true. We'll all go together.
[outro]
