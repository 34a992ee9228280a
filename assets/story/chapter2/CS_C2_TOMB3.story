# Great Tomb, after the boss: the Fire Crystal.
[give QUEST_FIRE 1; at tomb; intro; music musCutEvil]
malloc<: Enough! Hm. I have not been put out in six hundred years. You have proved yourselves. I shall allot you more time.
d>: Thank you, sir. A portal is opening from the Dargons' world. One of them has come through already.
d> sad: If I can't close it, this world will be eaten like their own. And I have only just started to like it.
malloc< angry: I have felt it, like a draught under a door. It did not open by itself. This is the work of the witch Rita.
lina>: Rita again. I thought she got flattened two years ago. There was a parade. What has she done now?
malloc<: Ask the demon. He was there. Or has he not told you where he lost that horn?
mari> shocked: Eep. He's gone all quiet. Quieter. [voice v_m_eep]
kaz<: ...She came to the Necropolis, the city of my people, with promises. By morning it was hers. [outL malloc; outR mari]
kaz< angry: Those who would not kneel were hunted out. The rest are now her army.
d> sad: I'm so sorry. But what does she want with an army of demons?
kaz<: The Necropolis stands next to the shrine of Orrora, the Earth Guardian. Rita means to crush her, and her crystal with her.
kaz<: Only the four crystals together can close the portal. Rita need not collect them. She need only break one.
malloc<: Just so. Which is why mine will be safer moving than lying in a tomb. Hold out your claws, initiate. [outL kaz]
d> happy: Yes, sir! [voice v_d_conv_yes]
malloc<: I release it to you. It is a loan, mind. What is allotted must be returned.
narrator: Received the Crystal of Fire! [sound Sound_Receive]
malloc<: Do not keep it with the grenades.
malloc<: Now go east. A tunnel leads from Orange Pass to the coast and Port Breeze. Orrora cannot hold out for long.
malloc< smug: And, initiate... the joke by the door is mine. You are the first who ever laughed. I heard. Go on, get out.
[outro]
