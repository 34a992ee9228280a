princess>: My father is a dear man, and excellent at banquets. The rest of the kingdom falls to me. [at castle-hall; stand princess>; inR d]
princess>: Taxes, treaties, keeping the city in the air. That last is a family duty: I am a Wind Guardian, as my mother was.
princess>: The Crystal is too dangerous to keep at home. It has its own stronghold, on the mountains east of town.
princess>: That is where Rita is heading. If she breaks it, your portal can never be closed.
princess>: Also, Vitrenne will come down rather suddenly. I have not told Father.
princess> angry: Stop her. And save your friend. If you can do only one... no. Do both.
