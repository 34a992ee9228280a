# Necropolis, before the boss.
[at necropolis; intro; music musCutEvil]
sylandra< smug: All those stairs, little prince, just to lose in the same room twice. And you've brought snacks.
kaz> angry: You swore an oath to this city, Sylandra. You sold it for a chair.
sylandra<: It's a very good chair. And you three: did he say he was your friend? Sssweet. Never trust a demon. I should know.
mari> angry: {kaz} never said he was our friend! He just carries my pack when he thinks I'm asleep! [voice v_mari_conv_mad]
sylandra< smug: He is using you, child. The moment he has his crown, he will drop you down the nearest well.
lina> smug: Lady, I lie for a living, and {kaz} is the worst liar I ever met. He can't even pretend to like my cooking.
mari>: We trust him. So there.
d> angry: And you burned a forest, madam, so I don't think we'll be taking your advice on character.
sylandra< angry: How touching. I shall swallow you in order of height.
kaz> smug: Last time I stood alone. You have underestimated these fools, Sylandra. Believe me, it is easily done.
[outro]
