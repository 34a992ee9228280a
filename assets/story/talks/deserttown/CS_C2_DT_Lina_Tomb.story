lina> happy: So we finally get to meet Malloc. My first guardian! I feel like I should have washed the cape. [at tavern-desert; stand lina>; inR d]
lina>: What do you think he looks like? I'm picturing a big angry candle.
lina>: Or he's tiny, and everyone's too polite to say. If he's tiny, don't let me catch your eye.
