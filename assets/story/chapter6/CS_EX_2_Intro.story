# Coral Skull, the first room.
[at coral-island; intro]
d>: Stop a moment. There it is again: that smell, like a storm gone sour. [inL lina d; inR mari kaz]
kaz<: I feel it too. In the broken horn. It aches when they are near.
lina> shocked: Wah! {kaz}, you've had a Dargon detector on your head this whole time? [voice v_lina_conv_wah]
kaz<: Hmph. It also does rain. But this is not like the ones we fought. [voice v_kaz_conv_hmp]
d>: No. It's a Dargon, and yet it isn't. Like a tune played on the wrong instrument.
mari<: Um. These footprints start off as an orc's. And then over here they've got more toes. [voice v_mari_conv_um]
lina>: Maybe he met a friend with a lot of toes and got a piggyback.
mari< sad: I'd really like that to be it.
d>: So would I. Slowly, everyone, and keep together. We don't know what this one can do.
[outro]
