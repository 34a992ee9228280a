bengal>: The Crab King! It looks like a fortress with eyebrows. But it is softer than it seems. [at guild-hall; stand bengal>; inR d]
bengal>: Use magic. Any element will do, except water. It lives in water. It would only thank you.
bengal>: And if you can flip it on its back, strike then! It takes far more damage when it is embarrassed.
bengal> shocked: But fear the claw. FEAR it. I used to have a much longer name.
bengal> smug: I bested it, naturally, and so saved the world. That was the fourth time. Or the fifth.
bengal>: One loses count. I really ought to get a little book.
