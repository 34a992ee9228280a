# Wind Tower, after the boss: the Wind Crystal. The party wakes in Vitrenne.
[dismiss DEZEDA; leave mari kaz; join lina mari kaz; give QUEST_WIND 1; at wind-tower-top; intro; wake CASTLE; music musCutEvil]
rita< happy: Fools! Oh, well fought. Do you feel better? You've spent such a lot of time on me. [inL d; voice v_ri_fools1]
rita< smug: And time is all I was put here to buy. The portal is nearly ripe. Toodle-oo, dearies.
narrator: Rita splits down the middle and blows away like smoke. [split rita; sound Sound_Flee]
mari> shocked: I didn't do that! Did I do that? It's not supposed to do that! [outR d]
d> shocked: There's nothing left. Not even a hat. [outR mari]
kaz> angry: Tch. A double. A puppet made of fog. All that way, and I have avenged myself on the weather. [outR d; voice v_kaz_conv_tch]
dezeda> smug: Slain so thoroughly that she never existed! My finest work. [outR kaz]
d> shocked: But if that wasn't Rita, then the real one is still with... {lina}! Search the tower! [outR dezeda]
[outL d; outro; silence]

[at wind-tower; intro]
lina< happy: Hey! You lot! What time do you call this? I said SUNSET! [music musCutNormal; voice v_lina_conv_hey]
narrator: {lina} runs to her friends. There is a hug. One of them is in it against his will. [inL d mari kaz]
duzeraz<: All present, then? Good. I'm getting too old for witches. [outL lina; outR mari kaz]
zozizu< happy: WOOO! ZOZIZU HIT THE REAL ONE! SHE MADE A NOISE LIKE A GOOSE! [voice v_p_woo1]
d> shocked: Mr Duzeraz! Miss Zozizu! You fought Rita? The two of you?
duzeraz<: Down in the vault. She put half her power into that double to hold you up, so we only had to fight the other half. [outL zozizu]
d>: Then we weren't wasting time after all. We were the decoy for her decoy!
duzeraz< smug: That's how it will read on the invoice.
duzeraz<: She got away, mind. Out of a window, swearing. But the crystal hasn't a scratch on it.
lina< smug: And neither have I. I had the ropes off in the first ten minutes. I was only staying for the rings.
lina< sad: I wasn't scared. I knew you'd come. I just kept thinking, he'll be going round and round some lake... [voice v_lina_conv_cry]
lina< sad: I've been taken away from places before. Nobody ever turned up. So. Thanks. All of you.
duzeraz<: You're on the staff, girl. Do you know what it costs to train a new one? ...Here, have my handkerchief.
d> happy: We would have climbed a much taller tower.
lina< happy: Oh, don't make the face. I'm going to go and have something in my eye over there.
mari<: Um, I don't want to spoil it. But if the crystal's safe, where is it? The vault's empty. [outL lina duzeraz d; voice v_mari_conv_um]
ninja>: Behind you. [outL mari; inR ninja]
d< shocked: Hey! It's the ninja... person... thing! From the cliff! Are you all right? Where's the cat? [voice v_d_conv_hey]
ninja-thing>: Up a tree. I come on behalf of the Wind Guardian, who is at home in the castle and has been all day.
ninja-thing>: She says you ran like the wind, and have earned this. She says to take care of that girl. Better than we did.
narrator: Received the Crystal of Wind!
d< happy: Thank you! Please tell the princess... oh. Gone. [outR ninja]
d<: What a mysterious person. And wearing just the same perfume as Her Highness. It must be popular.
lina< happy: Must be! Anyway, I'm back, and that's three crystals. One to go. [slideR d>]
kaz>: Something is different. Nobody has called me "fiend" for several minutes. [outR d]
kaz>: The antique has gone. He left a note. "Damsel rescued. No need to thank me. Have taken the cheese."
mari> sad: Aww. He didn't even say goodbye. I was going to oil his knees. [outR kaz]
lina<: Who? I'm gone two days and you replace me with a grandpa?
d> happy: He was no replacement. But he did know which way east was. [outR mari]
lina< smug: From now on I hold the map. So where's the last crystal?
duzeraz<: I have a notion, and I'll share it somewhere with chairs. Back to Vitrenne, the lot of you. [outL lina]
[outro]
