# The mine, the first room.
[at mine; intro; music musCutNormal]
mari<: This is it. Every nail and pan and sword we sell starts out down here. So did most of my gun.
mari< sad: It used to go clink, clink, clink all day. I didn't know a quiet could be so horrible.
lina>: Ahh, but here's what bothers me. Bandits are dim, but they can smell treasure. A whole month, for nothing? [voice v_lina_conv_ahhh]
lina> smug: What if there IS something shiny down here, {d}? Something red and hot, with a guardian attached?
d> shocked: The Fire Crystal! They might have sensed it without knowing what it is. Let's be on our guard, all the way down.
[outro]
