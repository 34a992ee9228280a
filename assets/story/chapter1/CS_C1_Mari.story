# Back in Smalltown: somebody needs a handkerchief.
[join mari; at smalltown; intro; music musCutNormal]
girl sad: Hic... sniff... waaah... [inR girl; voice v_mari_conv_cry]
lina>: Hello? Scales, that hat is crying. ...Oh, there's someone under it. [inL lina d; voice v_lina_conv_hello]
girl< sad: I-is this Mercenary Inc? I knocked and knocked, but all I could hear was snoring. [voice v_mari_conv_cry]
lina>: That's head office. I'm the rest of it. What's wrong?
girl< sad: It's my town, Dustop. Bandits keep attacking, and there are more every time, so I came to hire some help.
d>: Then you've come to the right place. Here, do use my scarf. ...Oh. Yes, blow, by all means.
girl< sad: But I can't hire anybody! Everyone put in their savings, and I got r-robbed on the way! [voice v_mari_conv_cry]
lina> angry: Somebody robbed you? You? That's not thieving, that's just being tall at people.
girl< sad: And Papa's holding them off all by himself, and he says he's fine, but he said that when he sat on the cactus.
girl<: I have four buttons and a spring. It's a really good spring. I wound it myself.
girl< sad: Please. It's a long way, right down south in the desert, but I don't know who else to ask.
lina> smug: South, she says. In the desert, she says. {d}, weren't we just told to go somewhere like that?
d>: We were! But oughtn't we to ask Mr Duzeraz before his company takes a job for four buttons?
lina> happy: And wake that poor, tired old man? How could you? Besides, he can't say no if he doesn't know. [voice v_lina_conv_giggle]
girl< happy: You'll come? Really? I can help! I built my own gun, and it nearly always fires forwards!
lina>: Keep the buttons. We'll take the Small Bridge south of town. Right, Scales?
d> happy: Right. Nobody's father should face bandits alone. And whom do we have the honour of helping? [voice v_d_conv_okay]
[rename mari]
[outro]
