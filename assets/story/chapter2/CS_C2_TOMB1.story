# Great Tomb, the first room.
[at tomb; intro; music musCutNormal]
lina> happy: Shade! Beautiful, creepy shade! I've got sand in places I keep my spare sand.
mari> shocked: Look at this place! It must be a thousand years old, and the hinges still work. What are all those squiggles?
d> happy: Why, that's dragon script! My people must have been here. "Here sleeps the flame. Let the unworthy turn back."
lina<: Cosy. What about the little one underneath?
d> happy: "Why do dragons sleep all day? So they can fight knights." Ha! Oh, that's very good. Because of nights, you see.
kaz> angry: (Ugh. A pickpocket, a fountain and a jester. No matter. I will bear even this, Rita, to see you pay for your crimes.) [outL lina; outR mari d; voice v_kaz_conv_ugh]
[outro]
