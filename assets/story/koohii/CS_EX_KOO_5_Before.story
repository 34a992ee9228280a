# Doom Lair, before the boss: who stole a whole pirate ship.
[at doom-lair; intro]
koohii< smug: You're just in time. It's all charged up. Isn't it pretty? You can hardly look at it.
lina> shocked: Koohii, you look awful. When did you last sleep? When did you last have a bun?
koohii<: Don't need buns. Don't need anything. Say goodbye to little Koohii, who everybody could step over.
koohii< happy: Today a NEW Koohii is born! One so big that nobody can ever walk away from her! Because she'll still be there!
lina> sad: I liked the little one! She was my best friend! Please, don't. I'm begging. I've never begged, I don't know if I'm doing it right.
koohii< sad: ...You're three years late.
d> sad: It has too tight a hold on her. She can't put it down by herself.
d> angry: So we must knock it out of her hands. I'm sorry. We'll be as gentle as we can.
lina> angry: Do it. I'd rather have her hate me than lose her. I've had the practice.
koohii< angry: Now, crystal! Do what you promised! Make me GROW!
[outro]
