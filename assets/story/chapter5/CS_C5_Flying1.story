# Aurora Island, before the boss.
[at aurora-island; intro; music musCutEvil]
rita< smug: There you are, dearies. It's really me this time. I wouldn't miss this for the world. Which is what it costs.
rita< happy: Ohohoho! Look up! Isn't it lovely? Two years of picking at the stitches, and it's open at last! [voice v_ri_laugh1]
d> angry: Madam, you must stop! They won't thank you. They will eat you along with everything else!
rita<: Thank me? I don't want thanks, pet. I want a collar and a good long lead.
rita< smug: When their king pokes his great head through, I have a spell waiting. And where the king goes, they all follow.
mari> shocked: You're going to make a PET of him? All those burned trees, for that? [outR d]
kaz> angry: My city was practice. You were seeing whether you could steal a people by its throne. [outR mari]
lina> angry: And the Guardian in the fort was you trying out the collar. I've met some crooks, but wow. [outR kaz]
rita< happy: They've been paying attention! Yes. Rita, Queen of the Dargons. Every world there is, and nobody ever interrupting me again.
rita< angry: And you fools thought you'd stop me with four bits of coloured glass! [voice v_ri_fools1]
d>: I have seen their king. He blotted out our sky for a week. No spell will hold him. [outR lina]
rita<: That's what your Elders would say. Old lizards, sitting safe at home. They threw a child down a hole and called it a plan.
rita< smug: You don't even belong here, dearie. Why die for it? Stand aside, and I'll find you a nice warm rock.
d> angry: They did send me alone. But I haven't been alone since the second forest.
rita< angry: Oh, spare me. Is there going to be a speech from each of you?
kaz> angry: Mine is short. For Orrora.
lina> smug: Mine's a question. Missing any rings?
mari> angry: Rita, you're under arrest for everything! And I'm not even going to say please!
d> angry: And I live here, madam. Kindly get away from my sky!
[outro]
