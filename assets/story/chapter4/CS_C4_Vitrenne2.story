# Back in Vitrenne: the wrong girl has been taken.
[at castle-town; intro]
d<: Bells ringing, guards on every corner... and it's past sunset, and nobody is at the meeting place.
duzeraz>: There you are, lad. No time. I've a witch to track, and I've been awake for five hours straight.
d< shocked: Mr Duzeraz! We were tricked! They've come for the princess!
duzeraz> sad: Came and went. Get up to the castle, you're expected. And, lad... it's not good news. I'm sorry.
d<: Hey, wait! Sorry for what? Sir! [outL duzeraz; voice v_d_conv_hey]
d< shocked: He ran. I didn't know he could.
d< sad: Please let her be in the dungeon for stealing something. Please let it only be that.
[outR d; outro]

[at castle-hall; intro]
d<: Excuse me! I was told to come. I'm so very sorry about your princess.
princess>: That is kind of you. I am bearing up.
d< shocked: You're the princess? But you have been kidnapped! Haven't you? [voice v_d_conv_huh]
princess>: I was meant to be. I am also the Wind Guardian, which is why Rita came through my window this afternoon.
princess> sad: Your friend was with me. When the glass broke, she pushed me into the wardrobe and put on my tiara.
d< shocked: Rita took {lina}? In your place? But how could anyone mistake the two of you?
princess> sad: There is... a certain resemblance. And she does my voice unforgivably well.
king> happy: MY DARLING! Safe! Unharmed! I came the very moment I was sure it was over!
princess>: Yes, Father. You have some tablecloth on your crown. [turn princess]
king> happy: And who is this? One of those splendid mercenaries! Sir, you have saved my daughter! This calls for a BANQUET!
princess> angry: Father, a girl has been carried off by a witch. [turn princess]
king> sad: Has she? How dreadful. A sombre banquet, then. Dark gravy.
d<: Your Majesty, I really didn't do anything. I was up a tower with a cow.
king> happy: And modest! Do dragons eat swan? We'll do both kinds of swan!
d< sad: Please, sir, I only want to find my friend.
king> happy: Bring her along! Cooks! COOKS! Somebody butter something!
princess>: Forgive him. He has been frightened of losing me ever since... for a long time. Now, listen closely. [outR king]
d<: Where has Rita taken her?
princess>: To the Wind Tower, on the highlands east of here. The Wind Crystal is sealed at the top.
princess>: Only I can break the seal. That is what Rita wants me for. She will march your friend up there and order her to open it.
d< shocked: And she won't be able to. And then Rita will know that she has the wrong girl.
princess> sad: Yes. She will stall; she was always good at... I imagine she is good at it. But not for ever.
princess>: Go east by the Lakeside, then through Green Pass and up the mountain. Run like the wind. And bring her back. Please.
d< angry: I will. She carried half of me out of a cave once. Thank you, Your Highness! [voice v_d_thank2]
[outro]
