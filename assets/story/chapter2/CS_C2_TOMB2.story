# Great Tomb, before the boss.
[at tomb; intro; music musCutEvil]
malloc< angry: Who tracks sand into the hall of Malloc? I have allotted you one minute. Some of it is gone.
d>: Great Guardian, the Elder Dragons have sent me to close the Dargons' portal. I've come to ask for your crystal.
malloc< smug: You? I requested a champion. That is an initiate's scarf. Your wings have not even come in.
malloc<: I will not hand a quarter of the world's hope to a hatchling on an errand. Go home, all of you.
mari> angry: Y-you take that back! {d} saved my whole town, and he didn't even have to! What have you saved, sitting in here?
d> shocked: Oh, goodness. Thank you. But he is made of fire, so perhaps a little less pointing... [slideR d]
lina> smug: No, she's right. I say we knock some manners into him. You in, {kaz}? [outR d]
kaz> smug: Tch. I was in when he said "minute". [voice v_kaz_conv_tch]
d> angry: I am only an initiate, sir. But I'm the one who came. Test me, and I'll show you what that is worth! [voice v_d_conv_okay]
[outro]
