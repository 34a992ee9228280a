# Orange Pass, after the boss.
[at orange-pass; intro; music musCutNormal]
stranger<: Tch. You are not Sylandra's. Hers can aim. ...And you. You are a dragon. [voice v_kaz_conv_tch]
d> shocked: Yes! Oh! Most people guess lizard. [voice v_d_conv_surprise]
mari> sad: Please sit down, mister. You were hurt already, and then we sort of added to it.
lina> smug: No hard feelings? You can keep the stick. [voice v_lina_conv_giggle]
stranger<: So they have sent one at last. And this is what they sent.
d>: You know why I'm here? Then please, if you can tell me anything...
stranger< angry: I can tell you this. Stand aside, dragon. It is my war, and you will only clutter it.
d> angry: Hey! Wait! You can't say something like that and then swish off! [outL stranger; voice v_d_conv_angryhey]
lina> smug: He can, and it was a good swish. Friend of yours, {d}?
d>: I have never seen him before. I only know nine people, and I'd remember.
lina>: Well, he knows you. We'll be seeing Mr Sunshine again, I bet.
mari> happy: Oh, look, that's our water tower! Dustop's just ahead. It's only smoking a little!
[outro]
