// The word tables the resolution text reader works from: number words, stop words, rates, the
// Japanese counters, the already-done phrases and the icon keywords. Kept apart from the reader so
// that a language is a matter of data, compiled once where it is first used.
import type { RuleLanguage } from '../entry';

export type ResolutionRate = 'day' | 'week' | 'fortnight' | 'month' | 'year';

/** The cook with its zero-width joiner: one home, so the keyword table and the editor agree. */
export const COOK_ICON = '\u{1F9D1}\u200D\u{1F373}';

/** The icons the editor offers, also the ones a parsed draft may fill in. */
export const EDITOR_ICONS: readonly string[] = ['🎯', '📚', '🏃', '💪', '🎸', '✍️', '🧘', '💰', '🌍', '🎨', COOK_ICON, '🚴'];

export const ENGLISH_NUMBERS: Readonly<Record<string, number>> = {
  one: 1,
  two: 2,
  three: 3,
  four: 4,
  five: 5,
  six: 6,
  seven: 7,
  eight: 8,
  nine: 9,
  ten: 10,
  eleven: 11,
  twelve: 12,
  thirteen: 13,
  fourteen: 14,
  fifteen: 15,
  sixteen: 16,
  seventeen: 17,
  eighteen: 18,
  nineteen: 19,
  twenty: 20,
  thirty: 30,
  forty: 40,
  fifty: 50,
  sixty: 60,
  seventy: 70,
  eighty: 80,
  ninety: 90,
  hundred: 100,
  'a hundred': 100,
  thousand: 1000,
  'a thousand': 1000,
  dozen: 12,
  'a dozen': 12,
};

export const ENGLISH_STOP_WORDS: readonly string[] = 'of in on by before this for a an per each every at from with to and until till during over across total next the or'.split(' ');

/** Letters that may stick to a number and mean a unit ("10km"); "k" means thousands. */
export const STUCK_UNITS: readonly string[] = 'km kms mi miles kg kgs lb lbs hr hrs hour hours min mins minute minutes k m h'.split(' ');

export const ENGLISH_ARTICLES: readonly string[] = ['a', 'an'];

export interface RuleWords {
  readonly numbers: Readonly<Record<string, number>>;
  readonly one: readonly string[];
  /** Rate phrases per rhythm, written in lower case. */
  readonly rates: Readonly<Record<ResolutionRate, readonly string[]>>;
  readonly stop: readonly string[];
  /** Words after which the rest names what the milestone is about ("of", "de"). */
  readonly of: readonly string[];
  /** Prepositions of a place phrase that joins the milestone title. */
  readonly place: readonly string[];
  readonly verbLast: boolean;
}

const PLACES = ['à', 'au', 'aux', 'a', 'al', 'ao', 'às', 'na', 'no', 'chez', 'in', 'alla', 'allo', 'ai', 'nel', 'nella', 'ở', 'tại'];

export const RULE_WORDS: Readonly<Record<RuleLanguage, RuleWords>> = {
  de: {
    numbers: {
      eins: 1,
      zwei: 2,
      drei: 3,
      vier: 4,
      fünf: 5,
      sechs: 6,
      sieben: 7,
      acht: 8,
      neun: 9,
      zehn: 10,
      elf: 11,
      zwölf: 12,
      zwanzig: 20,
      dreißig: 30,
      vierzig: 40,
      fünfzig: 50,
      hundert: 100,
      tausend: 1000,
      dutzend: 12,
    },
    one: ['ein', 'eine', 'einen', 'einem'],
    rates: {
      day: ['pro tag', 'am tag', 'jeden tag', 'täglich', 'taglich', 'taeglich'],
      fortnight: ['alle zwei wochen', 'alle 2 wochen', 'jede zweite woche', 'zweiwöchentlich', 'vierzehntäglich'],
      week: ['pro woche', 'die woche', 'in der woche', 'jede woche', 'wöchentlich'],
      month: ['pro monat', 'im monat', 'den monat', 'jeden monat', 'monatlich'],
      year: ['pro jahr', 'im jahr', 'jedes jahr', 'jährlich'],
    },
    stop: 'pro im in am an die der das den dem des bis für jede jeden jedes alle und oder von vom zum zur ins mit dieses nächstes'.split(' '),
    of: [],
    place: [],
    verbLast: true,
  },
  fr: {
    numbers: {
      deux: 2,
      trois: 3,
      quatre: 4,
      cinq: 5,
      six: 6,
      sept: 7,
      huit: 8,
      neuf: 9,
      dix: 10,
      onze: 11,
      douze: 12,
      vingt: 20,
      trente: 30,
      quarante: 40,
      cinquante: 50,
      cent: 100,
      mille: 1000,
      douzaine: 12,
    },
    one: ['un', 'une'],
    rates: {
      day: ['par jour', 'chaque jour', 'tous les jours'],
      fortnight: ['toutes les deux semaines', 'toutes les 2 semaines', 'tous les quinze jours'],
      week: ['par semaine', 'chaque semaine', 'toutes les semaines'],
      month: ['par mois', 'chaque mois', 'tous les mois'],
      year: ['par an', 'par année', 'chaque année', 'tous les ans'],
    },
    stop: 'par de du des d en à au aux chaque tous toutes pour et ou avant cette cet ce avec dans sur le la les'.split(' '),
    of: ['de', "d'", 'of'],
    place: PLACES,
    verbLast: false,
  },
  es: {
    numbers: {
      dos: 2,
      tres: 3,
      cuatro: 4,
      cinco: 5,
      seis: 6,
      siete: 7,
      ocho: 8,
      nueve: 9,
      diez: 10,
      once: 11,
      doce: 12,
      veinte: 20,
      treinta: 30,
      cuarenta: 40,
      cincuenta: 50,
      cien: 100,
      mil: 1000,
      docena: 12,
    },
    one: ['un', 'una', 'uno'],
    rates: {
      day: ['al día', 'por día', 'cada día', 'todos los días', 'diarios', 'diarias'],
      fortnight: ['cada dos semanas', 'cada 2 semanas', 'cada quince días'],
      week: ['a la semana', 'por semana', 'cada semana', 'todas las semanas', 'semanales'],
      month: ['al mes', 'por mes', 'cada mes', 'todos los meses', 'mensuales'],
      year: ['al año', 'por año', 'cada año', 'todos los años', 'anuales'],
    },
    stop: 'por de del en a al cada todos todas para y o este esta antes hasta con la el los las'.split(' '),
    of: ['de', 'of'],
    place: PLACES,
    verbLast: false,
  },
  pt: {
    numbers: {
      dois: 2,
      duas: 2,
      três: 3,
      tres: 3,
      quatro: 4,
      cinco: 5,
      seis: 6,
      sete: 7,
      oito: 8,
      nove: 9,
      dez: 10,
      onze: 11,
      doze: 12,
      vinte: 20,
      trinta: 30,
      quarenta: 40,
      cinquenta: 50,
      cem: 100,
      mil: 1000,
      dúzia: 12,
    },
    one: ['um', 'uma'],
    rates: {
      day: ['por dia', 'ao dia', 'todo dia', 'todos os dias', 'a cada dia', 'cada dia', 'diários', 'diárias'],
      fortnight: ['a cada duas semanas', 'a cada 2 semanas', 'cada duas semanas', 'cada 2 semanas', 'quinzenalmente'],
      week: ['por semana', 'na semana', 'toda semana', 'todas as semanas', 'a cada semana', 'cada semana', 'semanais'],
      month: ['por mês', 'ao mês', 'todo mês', 'todos os meses', 'a cada mês', 'cada mês', 'mensais'],
      year: ['por ano', 'ao ano', 'todo ano', 'todos os anos', 'a cada ano', 'cada ano', 'anuais'],
    },
    stop: 'por de do da dos das em no na a ao cada todo toda todos todas para e ou este esta até antes com o os as'.split(' '),
    of: ['de', 'of'],
    place: PLACES,
    verbLast: false,
  },
  it: {
    numbers: {
      due: 2,
      tre: 3,
      quattro: 4,
      cinque: 5,
      sei: 6,
      sette: 7,
      otto: 8,
      nove: 9,
      dieci: 10,
      undici: 11,
      dodici: 12,
      venti: 20,
      trenta: 30,
      quaranta: 40,
      cinquanta: 50,
      cento: 100,
      mille: 1000,
      dozzina: 12,
    },
    one: ['un', 'uno', 'una'],
    rates: {
      day: ['al giorno', 'per giorno', 'ogni giorno', 'tutti i giorni', 'giornalieri', 'giornaliere'],
      fortnight: ['ogni due settimane', 'ogni 2 settimane', 'ogni quindici giorni', 'a settimane alterne'],
      week: ['a settimana', 'alla settimana', 'per settimana', 'ogni settimana', 'tutte le settimane', 'settimanali'],
      month: ['al mese', 'per mese', 'ogni mese', 'tutti i mesi', 'mensili'],
      year: ["all'anno", 'per anno', 'ogni anno', 'tutti gli anni', 'annuali'],
    },
    stop: 'al alla allo ai agli alle a in di del della dei delle da dal dalla nel nella per ogni tutti tutte e o entro prima con il lo la i gli le l questo quest su sul sulla'.split(' '),
    of: ['di', 'of'],
    place: PLACES,
    verbLast: false,
  },
  vi: {
    numbers: { hai: 2, bốn: 4, sáu: 6, bảy: 7, tám: 8, chín: 9, mười: 10, trăm: 100, nghìn: 1000, ngàn: 1000 },
    one: ['một'],
    rates: {
      day: ['mỗi ngày', 'một ngày', 'hằng ngày', 'hàng ngày', '/ngày'],
      fortnight: ['mỗi hai tuần', 'mỗi 2 tuần', 'hai tuần một lần', '2 tuần 1 lần', 'hai tuần 1 lần', '2 tuần một lần'],
      week: ['mỗi tuần', 'một tuần', 'hằng tuần', 'hàng tuần', '/tuần'],
      month: ['mỗi tháng', 'một tháng', 'hằng tháng', 'hàng tháng', '/tháng'],
      year: ['mỗi năm', 'một năm', 'hằng năm', 'hàng năm', '/năm'],
    },
    stop: 'mỗi hằng hàng trong vào trước của và hoặc với ở tại cho đến tới năm này một mot moi'.split(' '),
    of: ['của', 'of'],
    place: PLACES,
    verbLast: false,
  },
};

/** Vietnamese words for the đồng, and the multipliers that may follow a bare number. */
export const VIETNAMESE_CURRENCY: readonly string[] = ['đ', 'đồng', 'vnd', 'vnđ'];
export const VIETNAMESE_MULTIPLIERS: Readonly<Record<string, number>> = { triệu: 1_000_000, tr: 1_000_000, nghìn: 1000, ngàn: 1000, tỷ: 1_000_000_000, tỉ: 1_000_000_000 };

export const ENGLISH_RATES: Readonly<Record<ResolutionRate, readonly string[]>> = {
  fortnight: ['every other week', 'every other weeks', 'every two weeks', 'every two week', 'every 2 weeks', 'every 2 week', 'a fortnight', 'per fortnight', 'each fortnight', 'every fortnight'],
  day: ['a day', 'per day', 'each day', 'every day'],
  week: ['a week', 'per week', 'each week', 'every week'],
  month: ['a month', 'per month', 'each month', 'every month'],
  year: ['a year', 'per year', 'each year', 'every year'],
};

/** Year prepositions that may stand before a year number. */
export const YEAR_PREPOSITIONS: readonly string[] = ['im jahr', 'trong năm', 'in', 'for', 'during', 'en', 'em', 'pour', 'para', 'für', 'durante', 'nel', 'năm'];

/** Phrases meaning "this year" (removed) and "next year" (removed, and the year's dates set). */
export const THIS_YEAR_PHRASES: readonly string[] = [
  'by the end of the year',
  'by end of the year',
  'by the end of year',
  'by end of year',
  'this year',
  'in a year',
  'dieses jahr',
  'bis zum jahresende',
  'cette année',
  "d'ici la fin de l'année",
  'este año',
  'antes de fin de año',
  'antes del fin de año',
  'este ano',
  'neste ano',
  'até o fim do ano',
  "quest'anno",
  "entro la fine dell'anno",
  'năm nay',
  'trước cuối năm',
  'đến cuối năm',
  'tới cuối năm',
];
export const NEXT_YEAR_PHRASES: readonly string[] = [
  'next year',
  'nächstes jahr',
  "l'année prochaine",
  "l'an prochain",
  'el próximo año',
  'el año que viene',
  'no próximo ano',
  'ano que vem',
  "l'anno prossimo",
  'il prossimo anno',
  'nel prossimo anno',
  'năm sau',
  'năm tới',
];

export const DONE_AFTER = {
  en: ['done', 'so far', 'already'],
  rule: [
    'geschafft',
    'erledigt',
    'fertig',
    'gelesen',
    'gemacht',
    'faits',
    'lus',
    'terminés',
    'hechos',
    'leídos',
    'listos',
    'feitos',
    'lidos',
    'prontos',
    'fatti',
    'letti',
    'completati',
    'xong',
    'rồi',
  ],
};
export const DONE_BEFORE = {
  en: ['already'],
  rule: ['bereits', 'schon', 'déjà', 'ya', 'já', 'già', 'đã'],
};
export const JAPANESE_DONE: readonly string[] = ['済み', '完了', '終わった', '読んだ'];

/** Japanese counters; longer ones first so 単語 wins over 語. */
export const JAPANESE_UNITS: readonly string[] = [
  '万円',
  '単語',
  'ページ',
  '時間',
  '作品',
  '試合',
  'か国',
  'カ国',
  'ヶ国',
  'キロ',
  'km',
  'kg',
  '冊',
  '回',
  '分',
  '章',
  '本',
  '杯',
  '日',
  '個',
  '枚',
  '語',
  '曲',
  '件',
  '人',
  '円',
  '話',
  '巻',
  '局',
];
export const JAPANESE_RHYTHMS: readonly (readonly [string, ResolutionRate])[] = [
  ['隔週', 'fortnight'],
  ['2週間に', 'fortnight'],
  ['1週間に', 'week'],
  ['毎週', 'week'],
  ['週に', 'week'],
  ['1か月に', 'month'],
  ['1ヶ月に', 'month'],
  ['毎月', 'month'],
  ['月に', 'month'],
  ['1日に', 'day'],
  ['毎日', 'day'],
  ['日に', 'day'],
  ['1年に', 'year'],
  ['年に', 'year'],
];

export interface IconCategory {
  readonly icons: readonly string[];
  /** Whole words, any case; a trailing "…" allows further letters. */
  readonly words: readonly string[];
  /** Matched anywhere: Japanese words and signs. */
  readonly anywhere: readonly string[];
}

const cat = (icons: string, words: string, anywhere = ''): IconCategory => ({
  icons: icons.split(' '),
  words: words
    .split(',')
    .map((w) => w.trim())
    .filter(Boolean),
  anywhere: anywhere.split(' ').filter(Boolean),
});

export const ICON_CATEGORIES: readonly IconCategory[] = [
  cat(
    '📚 📖',
    'read, book, books, chapter, chapters, page, pages, novel, novels, manga, comic, comics, bücher, buch, lesen, romane, roman, kapitel, seiten, livres, livre, lire, chapitres, chapitre, bd, libros, libro, leer, novelas, novela, capítulos, capítulo, capitulos, capitulo, páginas, paginas, livros, livro, ler, mangás, mangá, mangas, libri, leggere, romanzi, capitoli, pagine, fumetti, đọc, sách, chương, truyện, tiểu thuyết',
    '冊 章 ページ 読',
  ),
  cat(
    '🏃',
    'run, running, jog, marathon, km, kms, mile, miles, 5k, 10k, laufen, joggen, rennen, courir, course, footing, correr, carreras, carrera, corridas, corrida, correre, corsa, chạy, chạy bộ',
    '走',
  ),
  cat('🚴', 'cycle, cycling, bike, biking, ride, rides, radfahren, fahrrad, radeln, rad, vélo, velo, cyclisme, bici, bicicleta, ciclismo, pedalar, bicicletta, pedalare, đạp xe, xe đạp', '自転車'),
  cat('🏊 💪', 'swim, swimming, length, lengths, lap, laps, schwimmen, bahnen, nager, natation, longueurs, nadar, natación, largos, natação, nuotare, nuoto, vasche, bơi, bơi lội', '泳'),
  cat(
    '💪',
    'gym, workout, workouts, push-ups, sit-ups, squats, lift, weight, weights, kg, exercise, fitnessstudio, fitness, liegestütze, kniebeugen, trainieren, musculation, pompes, salle, gimnasio, flexiones, sentadillas, academia, flexões, treinar, treino, malhar, palestra, allenamenti, allenarsi, flessioni, piegamenti, tập thể dục, thể dục, tập gym, phòng gym, chống đẩy, hít đất, tập tạ',
    '筋トレ ジム',
  ),
  cat(
    '🧘',
    'meditat…, yoga, stretch…, meditieren, meditation, dehnen, méditer, méditation, étirements, meditar, meditación, estiramientos, meditação, alongamentos, alongamento, meditare, meditazione, thiền, giãn cơ',
    '瞑想 ヨガ',
  ),
  cat(
    '🗣️ 🧠',
    'language, languages, japanese, spanish, french, german, italian, korean, chinese, duolingo, vocab…, lesson, lessons, sprachen, sprache, vokabeln, englisch…, spanisch…, französisch…, japanisch…, italienisch…, chinesisch…, koreanisch…, lektionen, langues, langue, anglais, espagnol, japonais, allemand, vocabulaire, leçons, idiomas, idioma, inglés, ingles, japonés, japones, alemán, aleman, francés, frances, vocabulario, lecciones, línguas, língua, linguas, lingua, inglês, japonês, alemão, alemao, francês, espanhol, vocabulário, lições, liçoes, licões, licoes, lingue, inglese, spagnolo, francese, tedesco, giapponese, vocaboli, lezioni, tiếng anh, tiếng nhật, tiếng hàn, tiếng trung, tiếng pháp, tiếng đức, tiếng tây ban nha, ngoại ngữ, từ vựng',
    '単語 語学 英語',
  ),
  cat(
    '✍️',
    'write, writing, words, blog, post, posts, journal, essay, essays, poem, poems, schreiben, wörter, tagebuch, gedichte, écrire, mots, poèmes, escribir, palabras, poemas, escrever, palavras, scrivere, parole, poesie, viết, chữ, nhật ký, bài thơ',
    '書',
  ),
  cat(
    '🎸',
    'guitar, piano, music, song, songs, practice, practise, violin, drum, drums, sing, gitarre, klavier, musik, lieder, üben, singen, guitare, musique, chansons, chanter, guitarra, músicas, música, musicas, musica, canciones, cantar, canções, cançoes, cancões, cancoes, chitarra, pianoforte, canzoni, cantare, suonare, đàn, hát, bài hát, âm nhạc',
    '曲 ギター ピアノ',
  ),
  cat(
    '🎨',
    'paint…, draw…, sketch…, art, photo, photos, malen, zeichnen, skizzen, dessiner, peindre, dessins, dibujar, pintar, dibujos, desenhar, desenhos, disegnare, dipingere, disegni, vẽ, bức tranh',
    '描',
  ),
  cat(
    '🌍',
    'travel, country, countries, visit, trip, trips, cities, reisen, länder, städte, voyager, pays, villes, viajar, países, paises, ciudades, viagens, cidades, viaggiare, viaggi, paesi, città, du lịch, quốc gia, thành phố',
    'か国 カ国 ヶ国 旅',
  ),
  cat(
    '💰',
    'save, saving, savings, money, pounds, dollars, euros, invest…, sparen, euro, geld, investieren, économiser, épargner, argent, ahorrar, dinero, invertir, poupar, economizar, dinheiro, investir, reais, risparmiare, soldi, investire, tiết kiệm, tiền, đầu tư, đồng, đ',
    '£ $ € ¥ ₫ 円 貯',
  ),
  cat(
    `🍳 ${COOK_ICON}`,
    'cook…, recipe, recipes, meal, meals, bake, baking, kochen, rezepte, backen, cuisiner, recettes, cocinar, recetas, hornear, cozinhar, receitas, cucinare, ricette, nấu, nấu ăn, món, công thức, làm bánh',
    '料理',
  ),
  cat('🎬', 'film, films, movie, movies, watch, filme, kino, cinéma, películas, peliculas, cine, filmes, cinema, phim, điện ảnh', '映画'),
  cat(
    '🧠',
    'learn…, course, courses, study, studying, classes, lernen, kurse, kurs, studieren, apprendre, cours, étudier, aprender, cursos, curso, estudiar, estudar, aulas, imparare, corsi, corso, studiare, học, khóa học, khoá học',
    '勉強',
  ),
  cat(
    '🌱',
    'plant, plants, garden…, tree, trees, pflanzen, garten, bäume, plantes, jardin, arbres, plantas, jardín, árboles, jardim, árvores, piante, giardino, alberi, trồng cây, cây xanh, làm vườn',
  ),
  cat(
    '🧹',
    'clean…, declutter…, tidy, aufräumen, putzen, ausmisten, ranger, ménage, désencombrer, limpiar, ordenar, limpar, arrumar, pulire, riordinare, pulizie, dọn dẹp, dọn nhà, lau dọn',
    '掃除 片付',
  ),
];

/** The starter resolutions, in the order the start panel shows them. */
export const STARTER_KEYS: readonly string[] = ['read', 'run', 'gym', 'save', 'language', 'meditate', 'write', 'cook'];
