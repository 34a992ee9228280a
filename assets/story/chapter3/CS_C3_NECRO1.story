# Necropolis, the first room.
[at necropolis; intro]
kaz> angry: SYLANDRA! I know you can hear me! Come down and face me! [voice v_kaz_conv_grr]
(sylandra)<: Such a noise. Can it be? Our fallen prince, come home at last, and with mud on his mantle.
d> shocked: Prince? Which prince? Is there somebody behind us?
kaz>: Tch. Ignore her. [voice v_kaz_conv_tch]
(sylandra)<: He didn't sssay? This was all his, my dears. The towers, the throne, the other half of that horn.
(sylandra)<: I use it as a paperweight. Do come up, Highness. You know the way. You ran down it fast enough.
kaz> angry: Grrr... I will have her skin for a belt. [voice v_kaz_conv_grr]
d> shocked: You're a prince! And I've been letting you carry the saucepans! Why didn't you tell us?
kaz> sad: Because a prince protects his kingdom. I lost mine in a night. There was nothing to tell.
lina>: Hey, family's complicated, titles are worse. All I'm hearing is that somebody stole a whole city, and we get to steal it back.
mari> angry: It's not even stealing! It's recovering property! I can do the paperwork!
kaz> shocked: This is not your quarrel. I have been nothing but unpleasant to you.
d> happy: Yes, and we've grown rather used to it. Lead on, Your Highness.
kaz>: Call me that again and you will carry the saucepans. ...The throne room is at the top. Stay close.
[outro]
