# West Mine, before the boss: who stole the Sheriff's magnet.
[at mine; intro; music musCutNormal]
koohii< angry: Come on, pull! There's got to be a piece down here somewhere! Ugh! Another spoon!
lina>: Hi, Koohii. That's Dustop's magnet. They need it to sort the scrap. Hand it over?
koohii< angry: Oh, look, it's the traitor! Running errands for a SHERIFF! What's next, paying for things?
lina>: Only sometimes. And could you stop calling me that? I've got a name. You used to shout it all the time.
koohii< smug: Sure! How about Backstabber? Deserter? Little Miss Gone-In-The-Morning?
lina> sad: I had my reasons. If you'd put the magnet down for five minutes, I could tell you.
koohii< angry: I waited five minutes! I waited on that roof all night, with two buns! I ate BOTH!
lina> sad: Koohii...
koohii<: No. We were going to be the greatest thieves in the world. Well, I still am. I'll do it on my own.
lina>: Do what on your own? What are you looking for?
koohii< angry: You know exactly what! And tell your newt to stop looking sorry for me! Here, newt! Catch!
d> shocked: Why is it always me? I hadn't even said anything yet! Bombs! Scatter!
[outro]
