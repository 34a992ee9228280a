# Frost Fort, the first room, just past a rope bridge.
[at ice-fort; intro; music musCutNormal]
mari> sad: Waaah! Never again! That wasn't a bridge, it was two bits of string with ambitions! [voice v_mari_conv_waaah]
kaz> smug: Tch. Such a fuss. You wailed from one end to the other. [voice v_kaz_conv_tch]
mari> angry: Only because you were squeezing my hand so hard, {kaz}! You had your eyes shut!
kaz> angry: Grrr. I was steadying you. And listening for enemies. [voice v_kaz_conv_grr]
d>: You were both very brave, and we needn't think about the way back yet. Eyes open, everyone. Rita may be here. [inL lina d]
[outro]
