# Cliffside, before the boss.
[at cliffside; intro; music musCutEvil]
bop<: A warm rock, a patch of sun, and fifteen whole minutes to myself. ...Oh, no. Not you.
mari> angry: It's the bridge cat! You still owe Mrs Pickett her teeth! [voice v_mari_conv_mad]
d> angry: Never mind the teeth. Where is {lina}? Give her back! [outR mari]
bop<: We have no one of that name in stock. One princess, collected yesterday, forwarded to the tower.
bop<: I only booked the cow. The boss did the pickup in person. Any complaints go to her, and then so do you.
d>: But that isn't the princess! You've taken the wrong girl! There is no reason to stand in our way.
bop< smug: Wrong girl? Oh, the paperwork. ...And yet, no. I moan, you know, but I do love this job. It's the faces people make.
kaz> angry: Tch. Then you will adore this one. Move, dragon. I have been patient for an entire mountain. [outR d; voice v_kaz_conv_tch]
bop< angry: Break's over, then. Next customer, please.
[outro]
