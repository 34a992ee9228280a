# The first visit to the card hall. The hall itself hands over the starter deck.
[at card-hall; intro; tutorial]
d>: This isn't the inn. I did think it had a lot of very small tables.
d> happy: Oh, Mr Duzeraz! Thank goodness. I've lost my way. [inR card-master]
d>: ...Sir? You look unusually wide awake.
card-master?< smug: Lost? Nobody comes here lost, my boy. They are DEALT here, by the hand of fate!
card-master?<: And I am not the Duzeraz you know. Look closer. Observe the sparkle! The posture!
card-master?< happy: That dozy old ledger-licker is my twin. I got the charm, and he got the desk.
card-master< smug: I am Duzeraz, the CARD MASTER! Mother only had the one name ready.
d>: How do you do? I'm afraid I have never played cards. At home they tend to catch fire.
card-master< shocked: Never played! An unshuffled soul! Hold out your claws this instant.
card-master<: Two slimes, a goblin, a bat, a wisp and a bit of a tree. Every legend starts with rubbish.
narrator: Received a starter deck! [sound Sound_Receive]
d> happy: How kind! They have little pictures on them. What do I owe you?
card-master< smug: The first deck is free. It's wanting all the others that gets you.
card-master< happy: And now, LIGHTS! CURTAIN! It is time for THE PRESENTATION! [shake]
d> shocked: Oh, I really only came in to ask for directions...
card-master<: Seven slides. The doors are locked. Do sit down.
[picture tutorial-pictures-cards-1]
[picture tutorial-pictures-cards-2]
[picture tutorial-pictures-cards-3]
[picture tutorial-pictures-cards-4]
[picture tutorial-pictures-cards-5]
[picture tutorial-pictures-cards-6]
[picture tutorial-pictures-cards-7]
card-master< happy: ...And that is the noblest game ever devised. You may applaud. Any questions?
d>: Just one. Could you say all of it again?
card-master<: Ha! I shall hang the presentation here in the lobby. Click on it whenever you want another look.
card-master< smug: Now click the five face-down cards to fill your deck, and duel! One day you may be good enough to lose to me.
d> happy: I'll do my best, sir. Come along, slimes.
[outro]
