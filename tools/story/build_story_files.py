#!/usr/bin/env python3
"""Writes the story content files of this folder from one source, so that the
three languages stay line for line in step:

  Basquete_Book_1.json   pages, decision and illustrations of the first basketball book
  ui_texts.json          interface texts and story names, pt/en/es
  ../../assets/Languages/*.txt   the dictionary texts (one phrase a line, the same line in every language)
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = '<sprite="RetBTMP" name="RetB">'

PAGES = [
    {"pt": "Perto do rio, morava uma capivara chamada <b>Nina</b>. Ela adorava correr e pular na grama.",
     "en": "Near the river lived a capybara named <b>Nina</b>. She loved to run and jump in the grass.",
     "es": "Cerca del río vivía una capibara llamada <b>Nina</b>. Le encantaba correr y saltar en la hierba."},
    {"pt": "Um dia, Nina achou uma bola laranja no meio do capim. Que bola bonita!",
     "en": "One day, Nina found an orange ball in the tall grass. What a pretty ball!",
     "es": "Un día, Nina encontró una pelota naranja entre la hierba alta. ¡Qué pelota tan bonita!"},
    {"pt": "Nina levou a bola até a quadra da praça. Lá no alto, tinha uma cesta com uma rede branca.",
     "en": "Nina took the ball to the court in the park. High up, there was a hoop with a white net.",
     "es": "Nina llevó la pelota a la cancha de la plaza. Allá arriba había una canasta con una red blanca."},
    {"pt": "Ela jogou a bola bem forte para cima. Tóim! A bola bateu no aro e voltou.",
     "en": "She threw the ball up, really hard. Boing! The ball hit the rim and bounced back.",
     "es": "Lanzó la pelota muy fuerte hacia arriba. ¡Boing! La pelota golpeó el aro y rebotó."},
    {"pt": "No cantinho da quadra estava o <b>Téo</b>, um tatu bem pequenininho. Ele olhava a bola com os olhos brilhando.",
     "en": "In the corner of the court sat <b>Téo</b>, a very little armadillo. He looked at the ball with shining eyes.",
     "es": "En un rincón de la cancha estaba <b>Téo</b>, un armadillo muy pequeñito. Miraba la pelota con los ojos brillantes."},
    {"pt": "Os maiores diziam que ele era pequeno demais para jogar. Nina pensou um pouco e resolveu " + MARKER,
     "en": "The bigger ones said he was too small to play. Nina thought for a moment and decided " + MARKER,
     "es": "Los mayores decían que era demasiado pequeño para jugar. Nina pensó un momento y decidió " + MARKER},
    {"pt": "Nina olhou para a cesta, lá no alto. Para acertar, ia precisar treinar muito!",
     "en": "Nina looked up at the hoop, high above. To score, she would need lots of practice!",
     "es": "Nina miró la canasta, allá en lo alto. ¡Para encestar, tendría que practicar mucho!"},
    {"pt": "Vamos ajudar a Nina a treinar? Toque em <b>Jogar</b> e acerte a bola na cesta!",
     "en": "Shall we help Nina practice? Tap <b>Play</b> and shoot the ball into the hoop!",
     "es": "¿Ayudamos a Nina a practicar? ¡Toca <b>Jugar</b> y mete la pelota en la canasta!"},
]

DECISION = {
    "page": 5,
    "marker": MARKER,
    "how": ("The page text ends with the marker, after a space. Its typewriter's end event calls "
            "BookScript_OptionBase._ActiveAnswer; the chosen card removes the marker and types its "
            "answer text after 'resolveu ' / 'decided ' / 'decidió ', adds its points to \"Decisions\", "
            "and its _Next (NextTextToWrite) should call BookScript_IEndRight._EndRight so the page can turn."),
    "cards": [
        {"field_prefix": "Answer_1", "points": 1, "picture": "pictures/ui/answer_card",
         "title": {"pt": "Chamar o Téo", "en": "Invite Téo", "es": "Invitar a Téo"},
         "text": {"pt": "chamar o Téo para jogar com ela.",
                  "en": "to invite Téo to play with her.",
                  "es": "invitar a Téo a jugar con ella."}},
        {"field_prefix": "Answer_2", "points": -1, "picture": "pictures/ui/answer_card_alt",
         "title": {"pt": "Jogar sozinha", "en": "Play alone", "es": "Jugar sola"},
         "text": {"pt": "jogar sozinha, sem chamar ninguém.",
                  "en": "to play alone, without asking anyone.",
                  "es": "jugar sola, sin llamar a nadie."}},
    ],
}

ILLUSTRATIONS = [
    {"spread": 1, "pages": [0, 1], "picture": "pictures/storybook/basquete/book1_spread1",
     "shows": "Nina by the river on the left page; the orange ball shining in the tall grass on the right page."},
    {"spread": 2, "pages": [2, 3], "picture": "pictures/storybook/basquete/book1_spread2",
     "shows": "Nina on the park court looking up; the ball bouncing off the rim of the hoop (dotted path)."},
    {"spread": 3, "pages": [4, 5], "picture": "pictures/storybook/basquete/book1_spread3",
     "shows": "Téo, the little armadillo, beside a bench with shining eyes; Nina thinking, a question mark in her thought bubble."},
    {"spread": 4, "pages": [6, 7], "picture": "pictures/storybook/basquete/book1_spread4",
     "shows": "Afternoon light: Nina balancing the ball on her nose, a dotted aim towards the hoop (leads to the game)."},
]

LAYOUT = {
    "picture_size": [1000, 700],
    "left_page": "x 0-500 of the spread picture (RawImage uvRect 0, 0, 0.5, 1)",
    "right_page": "x 500-1000 of the spread picture (RawImage uvRect 0.5, 0, 0.5, 1)",
    "text_area": "the paper band below y 460 of 700 (the bottom 34 %), with about 40 px side margins; dark text (#3b2417) at 32-36 px",
    "first_spread": "pages 0 and 1 are the first spread, so the book starts with currentPage = 1",
}

STORIES = {
    "Basquete": {"pt": "Nina e a Bola Laranja", "en": "Nina and the Orange Ball", "es": "Nina y la pelota naranja"},
    "Dazodoruz": {"pt": "Dazô e as Meias Perdidas", "en": "Dazô and the Lost Socks", "es": "Dazô y los calcetines perdidos"},
    "Veduvad": {"pt": "Vevé, a Arara Dançarina", "en": "Vevé, the Dancing Macaw", "es": "Vevé, la guacamaya bailarina"},
    "Runner": {"pt": "A Corrida da Juju", "en": "Juju's Big Run", "es": "La gran carrera de Juju"},
}

BLURBS = {
    "Basquete": {"pt": "A capivara Nina acha uma bola e descobre que jogar com os amigos é ainda melhor.",
                 "en": "Nina the capybara finds a ball and learns that playing with friends is even better.",
                 "es": "La capibara Nina encuentra una pelota y descubre que jugar con amigos es aún mejor."},
    "Dazodoruz": {"pt": "O vento bagunçou o varal do dragãozinho Dazô. Vamos achar os pares de meias?",
                  "en": "The wind mixed up little dragon Dazô's washing line. Can you find the pairs of socks?",
                  "es": "El viento desordenó el tendedero del dragoncito Dazô. ¿Encontramos los pares de calcetines?"},
    "Veduvad": {"pt": "A arara Vevé quer dançar na festa da floresta. Siga os passos no ritmo da música!",
                "en": "Vevé the macaw wants to dance at the forest party. Follow the steps to the beat!",
                "es": "La guacamaya Vevé quiere bailar en la fiesta del bosque. ¡Sigue los pasos al ritmo de la música!"},
    "Runner": {"pt": "A oncinha Juju corre pela mata juntando folhas para a caminha da vovó.",
               "en": "Juju the jaguar cub runs through the forest gathering leaves for Grandma's bed.",
               "es": "La pequeña jaguar Juju corre por la selva juntando hojas para la camita de la abuela."},
}

UI = {
    "language_title": {"pt": "Escolha o idioma", "en": "Choose your language", "es": "Elige tu idioma"},
    "stage_list_title": {"pt": "Histórias", "en": "Stories", "es": "Historias"},
    "continue": {"pt": "Continuar", "en": "Continue", "es": "Continuar"},
    "play": {"pt": "Jogar", "en": "Play", "es": "Jugar"},
    "win_title": {"pt": "Muito bem!", "en": "Well done!", "es": "¡Muy bien!"},
    "lose_title": {"pt": "Quase lá!", "en": "Almost there!", "es": "¡Casi lo logras!"},
    "try_again": {"pt": "Tentar de novo", "en": "Try again", "es": "Intentar de nuevo"},
    "back": {"pt": "Voltar", "en": "Back", "es": "Volver"},
    "level": {"pt": "Nível", "en": "Level", "es": "Nivel"},
    "the_end": {"pt": "Fim", "en": "The End", "es": "Fin"},
    "choose_story": {"pt": "Toque em uma história para começar", "en": "Tap a story to begin",
                     "es": "Toca una historia para empezar"},
}

# Language names are shown in their own language everywhere (under the flags).
LANGUAGE_NAMES = {"Portugues": "Português", "English": "English", "Español": "Español"}


def dictionary_rows():
    """Every translatable phrase once, Portuguese first; the order is the line order."""
    rows = []
    for key in ("language_title", "stage_list_title", "continue", "play", "win_title", "lose_title",
                "try_again", "back", "level", "the_end", "choose_story"):
        rows.append(UI[key])
    rows += [STORIES[k] for k in STORIES]
    rows += [BLURBS[k] for k in BLURBS]
    rows += PAGES
    for card in DECISION["cards"]:
        rows.append(card["title"])
        rows.append(card["text"])
    return rows


def check(rows):
    seen = {}
    for row in rows:
        for lang, text in row.items():
            assert "\n" not in text and "\r" not in text, text
            assert text.count("<") == text.count(">"), f"unclosed tag in {text!r}"
        # One Portuguese phrase must always translate the same way.
        if row["pt"] in seen:
            assert seen[row["pt"]] == row, f"two translations for {row['pt']!r}"
        seen[row["pt"]] = row


def main():
    rows = dictionary_rows()
    check(rows)
    book = {"scene": "Basquete_Book_1", "story": "Basquete", "layout": LAYOUT, "pages": PAGES,
            "decision": DECISION, "illustrations": ILLUSTRATIONS,
            "next": "the last page's right text ends by showing the Jogar button (BookScript_ShowButton), "
                    "which calls the basketball scene at level 1"}
    with open(os.path.join(HERE, "Basquete_Book_1.json"), "w", encoding="utf-8") as out:
        json.dump(book, out, ensure_ascii=False, indent=2)
        out.write("\n")
    ui = {"texts": UI, "stories": STORIES, "blurbs": BLURBS, "language_names": LANGUAGE_NAMES,
          "stage_pictures": {k: f"pictures/stages/{k}" for k in STORIES},
          "flags": {"Portugues": "pictures/flags/Portugues", "English": "pictures/flags/English",
                    "Español": "pictures/flags/Espanol"}}
    with open(os.path.join(HERE, "ui_texts.json"), "w", encoding="utf-8") as out:
        json.dump(ui, out, ensure_ascii=False, indent=2)
        out.write("\n")
    languages = os.path.join(HERE, "..", "..", "assets", "Languages")
    os.makedirs(languages, exist_ok=True)
    unique = []
    for row in rows:
        if row not in unique:
            unique.append(row)
    for lang, name in (("pt", "Portugues"), ("en", "English"), ("es", "Español")):
        with open(os.path.join(languages, name + ".txt"), "w", encoding="utf-8", newline="\n") as out:
            for row in unique:
                out.write(row[lang] + "\n")


if __name__ == "__main__":
    main()
