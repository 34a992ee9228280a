# Dead Forest, the first room.
[at dead-forest; intro; music musCutSad]
mari> sad: Oh, no. Oh, the poor trees. There's a little nest here, and it's all... I can't fix this. I can't fix any of it. [voice v_mari_conv_cry]
d> sad: This is how a world looks after the Dargons. I never thought to see it done by somebody who lives there.
d>: Why would Rita help them? When the portal opens, they'll eat her too. Can she not know what they are?
lina> angry: Oh, she knows them. Better than anyone. She just thinks she's the one holding the leash. We have to stop her, Scales.
kaz> sad: There were bluebells here. ...The Necropolis is further on, past the bog. Walk.
[outro]
