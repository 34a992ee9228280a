# The mine, after the boss.
[at mine; intro; music musCutEvil]
bandit< sad: Mercy! Mercy! Not the moustache! I have a wife and forty henchmen!
bandit<: Let's be partners! You can have half the gold. All the gold! Just as soon as I find it!
mari>: There isn't any gold. There hasn't been for years and years.
bandit< smug: Ha! If that were so, somebody would have put up a sign.
mari>: I did. It's by the entrance. It says NO GOLD. I drew a sad nugget on it.
bandit< shocked: That? We've been using that as a table.
mari> angry: It took me ALL WEEKEND! [voice v_mari_conv_mad]
bandit< sad: A month. A month of digging. I could have had a job.
mari> angry: You've got one now. You're fixing every roof in Dustop. Hands behind your back, mister. March!
d<: Phew. I hope I never do anything illegal. But there's no guardian here, and no crystal. Only a barrel. [outL bandit; outR mari; music musCutNormal; voice v_d_conv_relief]
lina>: Can't win them all. Let's get back to Dustop. Her dad's lived here forever; maybe he's heard of your Malloc.
[outro]
