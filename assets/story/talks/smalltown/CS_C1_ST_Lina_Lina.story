lina>: Me? I'm nearly as new here as you are. The boss only hired me two days ago. [at guild-hall; stand lina>; inR d]
lina>: I've moved around a lot. It's good for the health. Especially just after a job.
lina> happy: But I like Smalltown. It's up so high, and the wind never stops. I've always felt at home in a wind. No idea why.
lina>: There's a spot on the mill roof where you can see clear to the sea, and nobody can see you.
lina> happy: Tell you what. When you've found your Oracle, I'll take you up there. That's a promise, and I hardly ever give those back.
