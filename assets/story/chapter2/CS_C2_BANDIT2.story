# The mine, before the boss: a master of stealth.
[at mine; intro; music musCutEvil]
(bandit?)<: Mwa ha ha! So! Three little moths have fluttered into my parlour!
d> angry: Hey! Who's there? Show yourself! [voice v_d_conv_angryhey]
(bandit?)<: Show myself? I am the shadow of a shadow! No living eye has ever beheld me!
(bandit?)<: Am I above you? Am I beneath you? Am I, perhaps, the very air you breathe?
lina>: You're behind the barrel. [outR d]
(bandit?)<: ...
(bandit?)<: There are many barrels in this world.
(bandit?)<: Stop pointing. That could be anybody's hat.
(bandit?)<: Oh, very WELL. I had a cramp anyway.
bandit< smug: Behold! The Bandit King! Terror of the sands! Who has CHOSEN to be seen!
d>: There is a cobweb on your moustache, Your Majesty.
lina> smug: Go on, Sheriff. Just like you practised.
mari>: Um. Y-you're under arrest. For stealing a mine, and being horrid. Please put your hands up, if that's all right. [voice v_mari_conv_um]
bandit< happy: Bwa ha ha! They've sent a hat to arrest me! Run home, little hat, and take a message.
bandit< angry: Tell them I know they're hiding the gold, and I'll have it if I must pull down Dustop plank by plank!
mari> angry: You leave our planks ALONE! [voice v_mari_conv_mad]
d> angry: You asked him very politely, {mari}. I believe this is now called resisting arrest.
[outro]
