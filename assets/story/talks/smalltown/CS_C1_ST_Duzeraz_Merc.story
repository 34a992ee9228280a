duzeraz>: I founded this company forty years ago, with one sword, one desk and one pillow. [at guild-hall; stand duzeraz>; inR d]
duzeraz>: We take any job that pays. Sieges, escorts, jar lids. No task too great, no fee too large.
duzeraz>: Our big break came when a legendary hero hired us for his final battle. Twelve of my best, fully armed.
duzeraz> smug: He wanted us to stand at the back and cheer. Won it all by himself. But our name's on the plaque.
duzeraz>: Business has boomed ever since. I've even been able to take on new blood, like {lina}.
duzeraz>: And I could use a dragon. It would look well on the letterhead. How about it, lad?
d<: That's very kind, sir, but I am already on a quest. I'm afraid I must decline.
duzeraz> happy: That's the spirit. You're hired.
lina> happy: Congratulations, Scales! That's just how I got in. I was only here to case the place.
d< shocked: But I... I said... Does "decline" mean something else here?
