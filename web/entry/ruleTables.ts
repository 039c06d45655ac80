// Vocabulary of the rule languages, written in the phrase notation of ./notation.ts.
// Adding a language means adding one more table here; the engine reads nothing else.

import type { DayUnit } from '../model';

export type RuleLanguage = 'de' | 'fr' | 'es' | 'pt' | 'it' | 'vi';
export const RULE_LANGUAGES: readonly RuleLanguage[] = ['de', 'fr', 'es', 'pt', 'it', 'vi'];

export type UnitName = DayUnit;

export interface DayWord {
  readonly pat: string;
  readonly offset: number;
  readonly evening?: boolean;
  /** Words that may not stand just before it. */
  readonly notAfter?: string;
}

export interface TimeRule {
  readonly pat: string;
  /** The pattern carries its own lead words. */
  readonly own?: boolean;
  /** Without minutes it counts only before what may follow a date, or before two spaces. */
  readonly counts?: boolean;
  /** A bare hour with an hour word. */
  readonly loose?: boolean;
  /** A fixed time of day. */
  readonly fixed?: string;
  /** Half past the hour. */
  readonly half?: boolean;
}

export type RepeatBuild =
  | { readonly kind: 'weekdays' }
  | { readonly kind: 'monthDay' }
  | { readonly kind: 'everyN' }
  | { readonly kind: 'second' }
  | { readonly kind: 'fortnight' }
  | { readonly kind: 'fixed'; readonly freq: 'daily' | 'weekly' | 'monthly' | 'yearly' }
  | { readonly kind: 'dayDigits' };

export interface RepeatRule {
  readonly pat: string;
  readonly build: RepeatBuild;
  /** Placeholder-free guard: the unit may not be followed by these words or a digit. */
  readonly unitNotBefore?: string;
}

export interface Period {
  readonly pat: string;
  readonly gives: 'nextMonday' | 'month' | 'year';
}

/** The words of a time estimate ("Dauer 2 Std"): what leads it, and the hour and minute units. */
export interface EstimateWords {
  readonly leads: readonly string[];
  readonly hours: readonly string[];
  readonly minutes: readonly string[];
}

export interface LangTable {
  readonly code: RuleLanguage;
  readonly estimate: EstimateWords;
  readonly markers: string;
  readonly days: readonly string[];
  readonly abbr: readonly string[] | null;
  readonly plural: string;
  readonly ambiguous?: string;
  readonly abbrLead?: string;
  readonly capitalIsName?: boolean;
  readonly listIsHabit?: boolean;
  readonly ordinalBefore?: string;
  readonly strict?: string;
  readonly months: readonly string[];
  readonly numbers: readonly (readonly [string, number])[];
  readonly dayWords: readonly DayWord[];
  readonly periods?: readonly Period[];
  readonly notTomorrow?: string;
  readonly partOfDay: string;
  readonly evening: string;
  readonly midday?: string;
  readonly inN?: string;
  readonly inNAfter?: string;
  readonly units: Readonly<Record<UnitName, string>>;
  readonly fortnight?: string;
  readonly nextBefore?: string;
  readonly nextAfter?: string;
  readonly thisDay?: string;
  readonly thisAfter?: string;
  readonly podBefore?: string;
  readonly timeThenDay?: boolean;
  readonly leads: string;
  readonly byLeads: string;
  readonly dayLead: string;
  readonly dom: string;
  readonly monthDate: string;
  readonly monthDeadline?: boolean;
  readonly timeLead: string;
  readonly times: readonly TimeRule[];
  readonly pod: string;
  readonly after: string;
  readonly conj: string;
  readonly art?: string;
  readonly everyLead: string;
  readonly ends: {
    readonly until: string;
    readonly endOf?: string;
    readonly times: string;
    readonly timesLead?: string;
    readonly perAfter?: string;
    readonly span?: string;
    readonly spanAfter?: string;
  };
  readonly alternateDays: readonly string[];
  readonly habitArticle?: {
    readonly lead: string;
    readonly notAfter: string;
    readonly notBefore: string;
  };
  readonly repeats: readonly RepeatRule[];
}

const W = (freq: 'daily' | 'weekly' | 'monthly' | 'yearly'): RepeatBuild => ({ kind: 'fixed', freq });
const WEEKDAYS: RepeatBuild = { kind: 'weekdays' };
const MONTH_DAY: RepeatBuild = { kind: 'monthDay' };
const EVERY_N: RepeatBuild = { kind: 'everyN' };
const SECOND: RepeatBuild = { kind: 'second' };
const FORTNIGHT: RepeatBuild = { kind: 'fortnight' };

const de: LangTable = {
  code: 'de',
  estimate: { leads: ['schätzung', 'geschätzt', 'dauer'], hours: ['std.', 'std', 'stunden', 'stunde'], minutes: ['minuten'] },
  markers:
    'heute, morgen, übermorgen, uebermorgen, (mon/diens/donners/frei/sams/sonn)tag[s], mittwoch[s], sonnabend[s], januar, jänner, februar, märz, juni, juli, oktober, dezember, uhr, täglich, wöchentlich, monatlich, jährlich, jeden, jedes, werktags, nächsten, nächste, kommenden, tagen, wochen',
  days: ['sonntag[s]', 'montag[s]', 'dienstag[s]', 'mittwoch[s]', 'donnerstag[s]', 'freitag[s]', 'samstag[s], sonnabend[s]'],
  abbr: ['so', 'mo', 'di', 'mi', 'do', 'fr', 'sa'],
  plural: '(sonn/mon/diens/donners/frei/sams)tags, mittwochs, sonnabends',
  months: [
    'januar, jänner, jan',
    'februar, feb',
    'märz, maerz, mär, mrz',
    'april, apr',
    'mai',
    'juni, jun',
    'juli, jul',
    'august, aug',
    'september, sept, sep',
    'oktober, okt',
    'november, nov',
    'dezember, dez',
  ],
  numbers: [
    ['ein, eine, einen, einem, einer', 1],
    ['zwei', 2],
    ['drei', 3],
    ['vier', 4],
    ['fünf', 5],
    ['sechs', 6],
    ['sieben', 7],
    ['acht', 8],
    ['neun', 9],
    ['zehn', 10],
    ['elf', 11],
    ['zwölf', 12],
    ['vierzehn', 14],
  ],
  dayWords: [
    { pat: 'übermorgen, uebermorgen', offset: 2 },
    { pat: 'heute (abend/nachmittag/nacht)', offset: 0, evening: true },
    { pat: 'heute', offset: 0 },
    { pat: 'morgen', offset: 1 },
  ],
  notTomorrow: 'am, jeden, guten, den, der, dem, vom, diesen, heute, gestern',
  partOfDay: 'früh, morgen[s], vormittag[s], mittag[s], nachmittag[s], abend[s], nacht[s], am (morgen/vormittag/mittag/nachmittag/abend)',
  evening: 'nachmittag, abend, nacht',
  inN: 'in',
  units: { day: 'tag[e/en]', week: 'woche[n]', month: 'monat[e/en]', year: 'jahr[e/en]' },
  fortnight: 'vierzehn',
  nextBefore: 'nächsten, nächster, nächste, naechsten',
  nextAfter: '(nächste/naechste) woche',
  thisDay: 'diesen, dieser, kommenden, kommender',
  leads: 'am, an, ab dem, ab, beginnend am, für, zum, den',
  byLeads: 'bis[ spätestens][ (zum/zur/am/diesen/nächsten)], spätestens[ (am/zum/bis)], vor[ dem]',
  dayLead: 'am, zum, den, ab, bis, vom, jeden',
  dom: 'N.',
  monthDate: 'N[.] MONTH[.][ YYYY]',
  timeLead: 'um, gegen, ab',
  times: [{ pat: 'H uhr MM' }, { pat: 'H[(:/.)MM] uhr' }, { pat: 'H:MM' }, { pat: 'um H[:MM]', own: true, counts: true }, { pat: '[um ]mitternacht', own: true, fixed: '00:00' }],
  pod: 'abends, nachmittags, nachts, morgens, früh, vormittags, am (abend/nachmittag/morgen/vormittag), in der nacht',
  after: 'und, oder, bis, ab, mit, für, dann, bitte, um, am',
  conj: 'und, u.',
  everyLead: 'jeden, jede, immer',
  ends: {
    until: 'bis[ (einschließlich/einschliesslich/inklusive)]',
    endOf: 'ende',
    times: 'mal',
    perAfter: 'am, pro, die, im, in der, je, täglich, wöchentlich',
    span: 'für, über',
    spanAfter: 'lang',
  },
  alternateDays: ['(jeden/jede) (zweiten/2.) DAY', 'alle (zwei/2) wochen [am ]DAY'],
  repeats: [
    { pat: 'jeden werktag, werktags, an werktagen, wochentags, [jeden tag ][von ]montag bis freitag, mo-fr, mo–fr, mo - fr, mo – fr', build: WEEKDAYS },
    { pat: 'jeden N.[ (des monats/im monat)]', build: MONTH_DAY },
    { pat: 'alle (N/NUM) UNIT', build: EVERY_N },
    { pat: '(jeden/jede/jedes) (zweiten/zweite/zweites/2.) UNIT', build: SECOND },
    { pat: 'vierzehntägig, vierzehntäglich, zweiwöchentlich, 14-tägig', build: FORTNIGHT },
    { pat: 'jeden tag, täglich, taeglich', build: W('daily') },
    { pat: 'jede woche, wöchentlich, woechentlich', build: W('weekly') },
    { pat: 'jeden monat, monatlich', build: W('monthly') },
    { pat: 'jedes jahr, jährlich, jaehrlich', build: W('yearly') },
  ],
};

const fr: LangTable = {
  code: 'fr',
  estimate: { leads: ['estimation', 'estimée', 'estimé', 'durée'], hours: ['heures', 'heure'], minutes: ['minutes', 'minute', 'min'] },
  markers:
    "aujourd'hui, demain, après-demain, apres-demain, lundi[s], mardi[s], mercredi[s], jeudi[s], vendredi[s], samedi[s], dimanche[s], janvier, février, fevrier, juin, juillet, août, septembre, octobre, novembre, décembre, chaque, tous les, toutes les, prochain, semaines, jours, ce soir, d'ici, quotidien",
  days: ['dimanche[s]', 'lundi[s]', 'mardi[s]', 'mercredi[s]', 'jeudi[s]', 'vendredi[s]', 'samedi[s]'],
  abbr: ['dim', 'lun', 'mar', 'mer', 'jeu', 'ven', 'sam'],
  plural: '(lun/mar/mercre/jeu/vendre/same)dis, dimanches',
  months: [
    'janvier, janv, jan',
    'février, fevrier, févr, fevr, fév, fev',
    'mars',
    'avril, avr',
    'mai',
    'juin',
    'juillet, juil',
    'août, aout',
    'septembre, sept, sep',
    'octobre, oct',
    'novembre, nov',
    'décembre, decembre, déc, dec',
  ],
  numbers: [
    ['un, une', 1],
    ['deux', 2],
    ['trois', 3],
    ['quatre', 4],
    ['cinq', 5],
    ['six', 6],
    ['sept', 7],
    ['huit', 8],
    ['neuf', 9],
    ['dix', 10],
    ['onze', 11],
    ['douze', 12],
    ['quinze', 15],
  ],
  dayWords: [
    { pat: 'après-demain, apres-demain, après demain', offset: 2 },
    { pat: 'ce soir, cette nuit, cet après-midi, cet apres-midi', offset: 0, evening: true },
    { pat: 'ce matin', offset: 0 },
    { pat: "aujourd'hui, aujourdhui", offset: 0 },
    { pat: 'demain', offset: 1 },
  ],
  partOfDay: 'matin, midi, après-midi, apres-midi, soir, dans la (matinée/soirée/journée), en (soirée/matinée/fin de journée)',
  evening: 'soir, après, apres, fin',
  inN: 'dans',
  units: { day: 'jour[s]', week: 'semaine[s]', month: 'mois', year: 'an[s], année[s], annee[s]' },
  fortnight: 'quinze',
  nextAfter: 'prochain, qui vient',
  thisDay: 'ce',
  leads: "le, pour[ le], dès[ le], jusqu'(au/à/a/en), (à/a) partir du, (à/a) partir de, (à/a) compter du",
  byLeads: "d'ici[ (le/à/a)], avant[ le], au plus tard[ le]",
  dayLead: "le, avant, d'ici, pour, dès, chaque, ce",
  dom: 'N[er]',
  monthDate: 'N[er] MONTH[.][ YYYY]',
  timeLead: "jusqu'à, jusqu'a, à, a, vers, dès",
  times: [
    { pat: 'H[ ]h[ ]MM' },
    { pat: 'H:MM' },
    { pat: 'H[ ](h/heure[s])', loose: true },
    { pat: '(à/a/vers) midi', own: true, fixed: '12:00' },
    { pat: '(à/a/vers) minuit', own: true, fixed: '00:00' },
  ],
  pod: "du matin, du soir, de l'apr{è,e}s-midi, de la nuit",
  after: 'et, ou, à, a, au, pour, avant, vers, puis, le, dès',
  conj: 'et',
  art: 'le[s]',
  everyLead: 'tous les, chaque, les',
  ends: {
    until: "jusqu'(au/aux/en/à[ la]/a)",
    endOf: "[la ]fin[ d'/ de]",
    times: 'fois',
    perAfter: 'par, chaque',
    span: 'pendant, durant',
  },
  alternateDays: ['un DAY sur deux', 'tous les deux DAY'],
  repeats: [
    { pat: '[tous les /chaque ]jour[s] (ouvrés/ouvres/ouvrable[s]/de semaine), en semaine, du lundi au vendredi', build: WEEKDAYS },
    { pat: '(tous les/chaque) N[er] du mois, le N[er] (de chaque/du) mois', build: MONTH_DAY },
    { pat: 'tou[te]s les (N/NUM) UNIT', build: EVERY_N },
    { pat: 'un[e] UNIT sur deux', build: SECOND },
    { pat: 'tous les jours, chaque jour, quotidiennement, quotidien[ne]', build: W('daily') },
    { pat: 'toutes les semaines, chaque semaine, hebdomadaire[ment], hebdo', build: W('weekly') },
    { pat: 'tous les mois, chaque mois, mensuel[le/lement]', build: W('monthly') },
    { pat: 'tous les ans, chaque année, chaque an, annuel[le/lement]', build: W('yearly') },
  ],
};

const es: LangTable = {
  code: 'es',
  estimate: { leads: ['estimación', 'estimado', 'duración'], hours: ['horas', 'hora'], minutes: ['minutos', 'minuto'] },
  markers:
    'hoy, mañana, pasado mañana, lunes, martes, miércoles, miercoles, jueves, viernes, sábado[s], sabado[s], enero, febrero, marzo, junio, julio, septiembre, setiembre, octubre, noviembre, diciembre, cada, todos los, todas las, próximo, proximo, semanas, días, a las',
  days: ['domingo[s]', 'lunes', 'martes', 'mi{é,e}rcoles', 'jueves', 'viernes', 's{á,a}bado[s]'],
  abbr: ['dom', 'lun', 'mar', 'mi{é,e}', 'jue', 'vie', 's{á,a}b'],
  plural: 'domingos, s{á,a}bados',
  ambiguous: 'domingo[s]',
  months: [
    'enero, ene',
    'febrero, feb',
    'marzo, mar',
    'abril, abr',
    'mayo, may',
    'junio, jun',
    'julio, jul',
    'agosto, ago',
    'septiembre, setiembre, sept, sep, set',
    'octubre, oct',
    'noviembre, nov',
    'diciembre, dic',
  ],
  numbers: [
    ['un, una, uno', 1],
    ['dos', 2],
    ['tres', 3],
    ['cuatro', 4],
    ['cinco', 5],
    ['seis', 6],
    ['siete', 7],
    ['ocho', 8],
    ['nueve', 9],
    ['diez', 10],
    ['once', 11],
    ['doce', 12],
    ['quince', 15],
  ],
  dayWords: [
    { pat: 'pasado mañana, pasado manana', offset: 2 },
    { pat: 'esta (noche/tarde)', offset: 0, evening: true },
    { pat: 'esta mañana, esta manana', offset: 0 },
    { pat: 'hoy', offset: 0 },
    { pat: 'mañana, manana', offset: 1 },
  ],
  notTomorrow: 'la, las, una, cada, toda, esta, de, por',
  partOfDay: '(por/en/a) la (mañana/manana/tarde/noche), temprano, al mediod{í,i}a',
  evening: 'tarde, noche',
  inN: 'en, dentro de',
  units: { day: 'd{í,i}a[s]', week: 'semana[s]', month: 'mes[es]', year: 'año[s], ano[s]' },
  fortnight: 'quince',
  nextBefore: '[el ](pr{ó,o}ximo/pr{ó,o}xima)',
  nextAfter: 'que viene, pr{ó,o}ximo',
  thisDay: 'este',
  leads: 'el, en, a partir de[l], desde el, desde, hasta el, hasta',
  byLeads: 'antes[ de[l]][ el], para[ el], a m{á,a}s tardar[ el]',
  dayLead: 'el, del, para, antes, este, cada, los',
  dom: '[d{í,i}a ]N',
  monthDate: '[d{í,i}a ]N[ de] MONTH[.][ [de/del] YYYY]',
  timeLead: 'a la[s], sobre la[s], hacia la[s]',
  times: [
    { pat: 'H:MM[ (h/hs/hrs)]' },
    { pat: 'H[ ](h/hs/hrs)', loose: true },
    { pat: 'a la[s] H[:MM]', own: true },
    { pat: 'de la[s] H[:MM]', own: true, counts: true },
    { pat: '(a/al) mediod{í,i}a', own: true, fixed: '12:00' },
    { pat: 'a medianoche', own: true, fixed: '00:00' },
  ],
  pod: 'de la (mañana/manana/tarde/noche)',
  after: 'y, e, o, u, a, al, para, antes, hasta, desde, luego, el, en',
  conj: 'y, e',
  art: 'los, el',
  everyLead: 'cada, todos los, los',
  ends: {
    until: 'hasta',
    endOf: '[el ]fin[ales] de',
    times: 'veces',
    perAfter: 'al, por, a la, cada',
    span: 'durante, por',
  },
  alternateDays: ['[un ]DAY s{í,i} y (otro/uno) no', 'DAY [de ]por medio', 'cada (dos/2) DAY'],
  repeats: [
    { pat: '(cada d{í,i}a/todos los d{í,i}as/los d{í,i}as/d{í,i}as) (laborable[s]/h{á,a}bile[s]), entre semana, de lunes a viernes', build: WEEKDAYS },
    { pat: '(cada/todos los) d{í,i}a[s] N[ de cada mes], el [d{í,i}a ]N de cada mes', build: MONTH_DAY },
    { pat: 'cada (N/NUM) UNIT', build: EVERY_N },
    { pat: 'UNIT [de ]por medio', build: SECOND },
    { pat: 'cada d{í,i}a, todos los d{í,i}as, diariamente, a diario', build: W('daily') },
    { pat: 'cada semana, todas las semanas, semanalmente', build: W('weekly') },
    { pat: 'cada mes, todos los meses, mensualmente', build: W('monthly') },
    { pat: 'cada a{ñ,n}o, todos los a{ñ,n}os, anualmente', build: W('yearly') },
  ],
};

const pt: LangTable = {
  code: 'pt',
  estimate: { leads: ['estimativa', 'duração'], hours: ['horas', 'hora'], minutes: ['minutos', 'minuto'] },
  markers:
    'hoje, amanhã, amanha, segunda-feira, terça-feira, terça, terca, quarta-feira, quinta-feira, sexta-feira, sexta, sábado[s], sabado[s], janeiro, fevereiro, março, marco, maio, junho, julho, setembro, outubro, dezembro, todo dia, todos os, todas as, toda, próxima, proxima, semanas, dias, às, até',
  days: ['domingo[s]', 'segunda[s][-feira[s]]', 'ter{ç,c}a[s][-feira[s]]', 'quarta[s][-feira[s]]', 'quinta[s][-feira[s]]', 'sexta[s][-feira[s]]', 's{á,a}bado[s]'],
  abbr: ['dom', 'seg', 'ter', 'qua', 'qui', 'sex', 's{á,a}b'],
  plural: 'domingos, s{á,a}bados, (segunda/ter{ç,c}a/quarta/quinta/sexta)s[-feiras], (segunda/ter{ç,c}a/quarta/quinta/sexta)-feiras',
  ambiguous: 'domingo[s], segunda[s], ter{ç,c}a[s], quarta[s], quinta[s], sexta[s]',
  months: ['janeiro, jan', 'fevereiro, fev', 'mar{ç,c}o, mar', 'abril, abr', 'maio, mai', 'junho, jun', 'julho, jul', 'agosto, ago', 'setembro, set', 'outubro, out', 'novembro, nov', 'dezembro, dez'],
  numbers: [
    ['um, uma', 1],
    ['dois, duas', 2],
    ['três, tres', 3],
    ['quatro', 4],
    ['cinco', 5],
    ['seis', 6],
    ['sete', 7],
    ['oito', 8],
    ['nove', 9],
    ['dez', 10],
    ['onze', 11],
    ['doze', 12],
    ['quinze', 15],
  ],
  dayWords: [
    { pat: 'depois de amanh{ã,a}', offset: 2 },
    { pat: 'hoje (à/a/de) (noite/tarde), esta (noite/tarde)', offset: 0, evening: true },
    { pat: 'hoje', offset: 0 },
    { pat: 'amanh{ã,a}', offset: 1 },
  ],
  partOfDay: '(de/à/a/pela/na) (manh{ã,a}/tarde/noite), cedo, ao meio-dia',
  evening: 'tarde, noite',
  inN: 'em, daqui a, dentro de',
  units: { day: 'dia[s]', week: 'semana[s]', month: 'm{e,ê}s[es]', year: 'ano[s]' },
  fortnight: 'quinze',
  nextBefore: '[na /no ]pr{ó,o}xim{a,o}',
  nextAfter: 'que vem',
  thisDay: 'nesta, neste, nessa, nesse, esta, este, essa, esse',
  leads: 'na, no, em, para[ {a,o}], pra, (no/o) dia, dia, a partir d{e,o}, desde o, desde',
  byLeads: 'at{é,e}[ ({a,o}/na/no/o dia)], antes d{e,a,o}, no m{á,a}ximo at{é,e}',
  dayLead: 'na, no, até, ate, para, pra, antes d{e,a,o}, toda, todo, cada',
  dom: 'dia N[º]',
  monthDate: '[dia ]N[º][ de] MONTH[.][ [de ]YYYY]',
  timeLead: 'às, as, à, lá pelas',
  times: [
    { pat: 'H[ ]h[ ]MM' },
    { pat: 'H:MM[ h]' },
    { pat: 'H[ ](h/hora[s])', loose: true },
    { pat: '(às/à) H[:MM]', own: true },
    { pat: '(ao/à/às) meio-dia', own: true, fixed: '12:00' },
    { pat: '(à/a) meia-noite', own: true, fixed: '00:00' },
  ],
  pod: '(da/de) (manh{ã,a}/tarde/noite)',
  after: 'e, ou, às, as, à, para, até, antes, depois, na, no',
  conj: 'e',
  art: 'as, os, às, aos, na, no, nas, nos',
  everyLead: 'toda, todas as, todo, todos os, {à,a}s, aos, nas, nos, [a ]cada',
  ends: {
    until: 'at{é,e}',
    endOf: '[o ](fim/final) de',
    times: 'vezes',
    perAfter: 'ao, à, a, por, cada, no, na',
    span: 'durante, por',
  },
  alternateDays: ['[a ]cada (duas/dois/2) DAY', 'DAY sim[,] DAY não'],
  repeats: [
    { pat: '[(todo/todos os/nos/em) ]dia[s] {ú,u}teis, de segunda a sexta[-feira]', build: WEEKDAYS },
    { pat: 'todo dia N[º], [no ]dia N[º] de (cada/todo) m{ê,e}s, todo m{ê,e}s no dia N[º]', build: MONTH_DAY },
    { pat: '[a ]cada (N/NUM) UNIT', build: EVERY_N },
    { pat: 'quinzenal[mente]', build: FORTNIGHT },
    { pat: 'todo dia, todos os dias, diariamente, [a ]cada dia', build: W('daily') },
    { pat: 'toda semana, todas as semanas, semanalmente, [a ]cada semana', build: W('weekly') },
    { pat: 'todo m{ê,e}s, todos os meses, mensalmente, [a ]cada m{ê,e}s', build: W('monthly') },
    { pat: 'todo ano, todos os anos, anualmente, [a ]cada ano', build: W('yearly') },
  ],
};

const it: LangTable = {
  code: 'it',
  estimate: { leads: ['stima', 'stimato', 'durata'], hours: ['ore', 'ora'], minutes: ['minuti'] },
  markers:
    'oggi, domani, dopodomani, stasera, stamattina, stamani, luned{i,ì,í}, marted{i,ì,í}, mercoled{i,ì,í}, gioved{i,ì,í}, venerd{i,ì,í}, sabato, domenica, gennaio, febbraio, aprile, maggio, giugno, luglio, settembre, ottobre, dicembre, ogni, tutti i, tutte le, prossim{o,a}, settimane, giorni, mezzogiorno, entro il',
  days: ['domenic(a/he)', 'luned{i,ì,í}', 'marted{i,ì,í}', 'mercoled{i,ì,í}', 'gioved{i,ì,í}', 'venerd{i,ì,í}', 'sabat{o,i}'],
  abbr: ['dom', 'lun', 'mar', 'mer', 'gio', 'ven', 'sab'],
  abbrLead: 'entro, ogni',
  plural: 'domeniche, sabati',
  ambiguous: 'domenica',
  months: [
    'gennaio, gen',
    'febbraio, feb',
    'marzo, mar',
    'aprile, apr',
    'maggio, mag',
    'giugno, giu',
    'luglio, lug',
    'agosto, ago',
    'settembre, sett, set',
    'ottobre, ott',
    'novembre, nov',
    'dicembre, dic',
  ],
  numbers: [
    ['un, uno, una', 1],
    ['due', 2],
    ['tre', 3],
    ['quattro', 4],
    ['cinque', 5],
    ['sei', 6],
    ['sette', 7],
    ['otto', 8],
    ['nove', 9],
    ['dieci', 10],
    ['undici', 11],
    ['dodici', 12],
    ['quindici', 15],
  ],
  dayWords: [
    { pat: 'dopodomani, dopo domani', offset: 2 },
    { pat: 'stasera, questa sera, oggi pomeriggio, questo pomeriggio, oggi in serata', offset: 0, evening: true },
    { pat: 'stamattina, stamani, questa mattina', offset: 0 },
    { pat: 'oggi', offset: 0 },
    { pat: 'domani', offset: 1 },
  ],
  notTomorrow: 'al, il, del, un',
  partOfDay: 'mattina, mattino, di mattina, in mattinata, pomeriggio, nel pomeriggio, sera, di sera, in serata, notte, di notte',
  evening: 'pomeriggio, sera, notte',
  inN: 'tra, fra',
  units: { day: 'giorn{o,i}', week: 'settiman{a,e}', month: 'mes{e,i}', year: 'ann{o,i}' },
  fortnight: 'quindici',
  nextBefore: '[il /la ]prossim{o,a}',
  nextAfter: 'prossim{o,a}, che viene',
  thisDay: 'questo, questa',
  leads: "il, per[ il], di, dal, dall', a partire da[l/ll'], fino (al/all'/alla/a), fino",
  byLeads: 'entro e non oltre[ il], entro[ (il/la)], non oltre[ il], prima d(i/el/ella)',
  dayLead: 'il, entro, per, dal, al, ogni, questo, questa',
  dom: "[l']N",
  monthDate: "[l']N[{°,º}] MONTH[.][ YYYY]",
  monthDeadline: true,
  timeLead: 'alle, verso le, dalle, entro le, per le, prima delle, dopo le',
  times: [
    { pat: 'H:MM' },
    { pat: '(alle/verso le/dalle/entro le/per le/prima delle/dopo le) H[:MM]', own: true, counts: true },
    { pat: '[alle ]ore H[:MM]', own: true },
    { pat: '(a/verso) mezzogiorno', own: true, fixed: '12:00' },
    { pat: '(a/verso) mezzanotte', own: true, fixed: '00:00' },
  ],
  pod: 'di (mattina/pomeriggio/sera/notte), del (mattino/pomeriggio), della (mattina/sera/notte)',
  after: 'e, ed, o, oppure, a, al, alle, per, entro, prima, dopo, poi, il, verso, ore',
  conj: 'e, ed',
  art: 'il, la, i, le',
  everyLead: 'ogni, tutti i, tutte le, il, la, i, le',
  ends: {
    until: "fino (al/all'/alla/a), sino (al/a)",
    endOf: '[la ]fine di',
    times: 'volte',
    perAfter: 'al, alla, a, per, ogni',
    span: 'per',
  },
  alternateDays: ['ogni (due/2) DAY', 'un DAY s{i,ì,í} e uno no', 'DAY altern{i,e}'],
  habitArticle: {
    lead: 'il, la, i, le',
    notAfter: 'prossim{o,a}, che viene, dopo, scors{o,a}',
    notBefore: 'entro, per, da, dal, fino a, prima d(i/el), non oltre',
  },
  repeats: [
    { pat: '[(nei/i/tutti i) ]giorni (feriali/lavorativi), [ogni ]giorno (feriale/lavorativo), [dal ]luned{i,ì,í} a[l] venerd{i,ì,í}', build: WEEKDAYS },
    { pat: '(ogni/tutti i) mes{e,i} il N, il N [di ]ogni mese, ogni N del mese', build: MONTH_DAY },
    { pat: 'ogni (N/NUM) UNIT', build: EVERY_N },
    { pat: 'a UNIT altern{i,e}, [un[{o,a}] ]UNIT s{i,ì,í} e [un[{o,a}] ]no', build: SECOND },
    { pat: 'quindicinalmente', build: FORTNIGHT },
    { pat: 'ogni giorno, tutti i giorni, giornalmente, quotidianamente', build: W('daily') },
    { pat: 'ogni settimana, tutte le settimane, settimanalmente', build: W('weekly') },
    { pat: 'ogni mese, tutti i mesi, mensilmente', build: W('monthly') },
    { pat: 'ogni anno, tutti gli anni, annualmente', build: W('yearly') },
  ],
};

const VI_NOT_AFTER_UNIT = 'mai, sau, tới, toi, này, nay, kia, mốt, nữa, nua, trước, qua';

const vi: LangTable = {
  code: 'vi',
  estimate: { leads: ['ước tính', 'ước lượng', 'uoc tinh', 'uoc luong', 'thời lượng'], hours: ['giờ', 'gio', 'tiếng', 'tieng'], minutes: ['phút', 'phut'] },
  markers:
    'hôm nay, hom nay, ngày mai, ngay mai, ngày kia, ngày mốt, (sáng/trưa/chiều/tối/đêm) (nay/mai), thứ (hai/ba/tư/năm/sáu/bảy/2/3/4/5/6/7), chủ nhật, (hằng/hàng/mỗi) (ngày/tuần/tháng/năm), các ngày làm việc, tuần (sau/tới), ngày nữa, lúc, giờ, tuan (sau/toi), (hang/moi) (ngay/tuan/thang)',
  days: [
    'chủ nhật, chu nhat, cn',
    'thứ (hai/2), thu (hai/2), t2',
    'thứ (ba/3), thu (ba/3), t3',
    'thứ (tư/4), thu (tu/4), t4',
    'thứ (năm/5), thu (nam/5), t5',
    'thứ (sáu/6), thu (sau/6), t6',
    'thứ (bảy/bẩy/7), thu (bay/7), t7',
  ],
  abbr: null,
  plural: '',
  ambiguous: 'chủ nhật, chu nhat, cn, thứ (hai/2/ba/3/tư/4/năm/5/sáu/6/bảy/bẩy/7), thu (hai/2/ba/3/tu/4/nam/5/sau/6/bay/7), t2, t3, t4, t5, t6, t7',
  capitalIsName: false,
  listIsHabit: true,
  ordinalBefore:
    'lần, lan, người, con, cuốn, quyển, bài, chương, tập, phần, hạng, giải, đứa, đợt, vòng, tầng, lầu, lớp, chiếc, bước, câu, trang, kỳ, khóa, khoá, tuần, tháng, năm, số, đội, nhóm, phòng, dãy, lô, khu, tiết, buổi, trận, hiệp, ván, mục, điều, vị, đời, cấp, bậc, loại, giờ, ca, size, cỡ',
  strict: 'thu (hai/2/ba/3/tu/4/nam/5/sau/6/bay/7), cn',
  months: [
    'tháng (01/1/một/giêng), thang (01/1)',
    'tháng (02/2/hai), thang (02/2)',
    'tháng (03/3/ba), thang (03/3)',
    'tháng (04/4/tư/bốn), thang (04/4)',
    'tháng (05/5/năm), thang (05/5)',
    'tháng (06/6/sáu), thang (06/6)',
    'tháng (07/7/bảy), thang (07/7)',
    'tháng (08/8/tám), thang (08/8)',
    'tháng (09/9/chín), thang (09/9)',
    'tháng (10/mười), thang 10',
    'tháng (11/mười một), thang 11',
    'tháng (12/mười hai/chạp), thang 12',
  ],
  numbers: [
    ['một', 1],
    ['hai', 2],
    ['ba', 3],
    ['bốn, tư', 4],
    ['năm', 5],
    ['sáu', 6],
    ['bảy', 7],
    ['tám', 8],
    ['chín', 9],
    ['mười', 10],
  ],
  dayWords: [
    { pat: 'ngày kia, ngày mốt, ngay kia', offset: 2, notAfter: 'một, mot, những, nhung' },
    { pat: '[buổi ](chiều/tối/đêm) [ngày ]mai, (chieu/toi/dem) [ngay ]mai', offset: 1, evening: true },
    { pat: '[buổi ](sáng/trưa) [ngày ]mai, (sang/trua) [ngay ]mai', offset: 1 },
    { pat: '[buổi ](chiều/tối/đêm) nay, (chieu/toi/dem) nay', offset: 0, evening: true },
    { pat: '[buổi ](sáng/trưa) nay, (sang/trua) nay', offset: 0 },
    { pat: 'hôm nay, hom nay, bữa nay', offset: 0 },
    { pat: 'ngày mai, ngay mai', offset: 1 },
  ],
  periods: [
    { pat: 'tuần (sau/tới), tuan (sau/toi)', gives: 'nextMonday' },
    { pat: 'tháng (sau/tới), thang (sau/toi)', gives: 'month' },
    { pat: 'năm (sau/tới)', gives: 'year' },
  ],
  partOfDay: '[vào ]buổi (sáng/trưa/chiều/tối/đêm)',
  evening: 'chiều, tối, đêm, chieu, toi, dem',
  midday: 'trưa, trua',
  inN: 'sau',
  inNAfter: 'nữa, nua, sau',
  units: { day: 'ngày, ngay', week: 'tuần, tuan', month: 'tháng, thang', year: 'năm, nam' },
  nextAfter: 'tuần (sau/tới/tiếp theo), tuan (sau/toi)',
  thisAfter: 'tuần này, tuan nay, này, tới',
  podBefore: '[buổi ](sáng/trưa/chiều/tối/đêm), sang, chieu, toi',
  timeThenDay: true,
  leads: 'vào ngày, vào, vao, ngày, ngay, hôm, bắt đầu từ, bắt đầu, từ, tu, [cho ](đến/tới)',
  byLeads: 'trước[ ngày], truoc[ ngay], hạn (chót/cuối)[ là], chậm nhất[ (là/vào)], muộn nhất[ (là/vào)], deadline',
  dayLead: 'vào, vao, ngày, từ, đến, tới, mỗi, hằng, sáng, trưa, chiều, tối, đêm, buổi (sáng/trưa/chiều/tối/đêm), giờ, rưỡi, phút',
  dom: '(ngày/ngay/mùng/mồng) N',
  monthDate: '(ngày/ngay/mùng/mồng) N MONTH[ (năm/nam) YYYY]',
  timeLead: 'vào lúc, vao luc, lúc, luc, khoảng, tầm, vào, vao',
  times: [
    { pat: 'H[ ](h/g/giờ/gio)[ ]MM[ (phút/phut/p)]' },
    { pat: 'H:MM[ h]' },
    { pat: 'H[ ](h/giờ/gio) (rưỡi/ruoi)', half: true },
    { pat: 'H[ ](h/giờ/gio)', loose: true },
    { pat: '(lúc/luc) H[:MM]', own: true, counts: true },
    { pat: '(lúc/vào lúc/vào) nửa đêm', own: true, fixed: '00:00' },
  ],
  pod: 'sáng, trưa, chiều, tối, đêm, sang, trua, chieu, toi, dem',
  after: 'và, va, hoặc, hoac, với, voi, để, ở, tại, rồi, nhé, nha, nhá, ạ, thì, cùng, về, ve, sau, trước, truoc, lúc, luc, vào, vao, đến, tới, cho, ngày, tuần',
  conj: 'và, va',
  everyLead: 'mỗi, moi, hằng, vào (mỗi/các)',
  ends: {
    until: '[cho ](đến/tới/den/toi)',
    endOf: 'hết, het, cuối, cuoi',
    times: 'lần, lan',
    timesLead: 'tổng cộng, tong cong, tất cả, tat ca, đủ, du',
    perAfter: 'mỗi, moi, một, mot, trong (ngày/tuần), 1',
    span: 'trong, suốt, suot',
  },
  alternateDays: ['DAY cách tuần', 'cách tuần [vào ]DAY', '(mỗi/cứ) (2/hai) tuần [một lần ][vào ]DAY'],
  repeats: [
    {
      pat: '(các/mỗi/hằng/vào các) ngày làm việc, (cac/moi/hang) ngay lam viec, [từ ]thứ (hai/2) (đến/tới/-/–) thứ (sáu/6), t2-t6, t2–t6, t2 - t6, t2 – t6',
      build: WEEKDAYS,
    },
    { pat: '[trước ](ngày/ngay/mùng/mồng) N (hằng/mỗi/moi/hàng/hang) (tháng/thang), (hằng/mỗi/moi/hàng/hang) (tháng/thang) [vào ](ngày/ngay) N', build: MONTH_DAY },
    { pat: '(mỗi/hằng/moi) (thứ/thu)', build: { kind: 'dayDigits' } },
    { pat: '(mỗi/cứ/moi) (N/NUM) UNIT[ (một/mot/1) lần], (N/NUM) UNIT (một/mot/1) (lần/lan)', build: EVERY_N },
    { pat: '(hằng/mỗi/moi) (ngày/ngay), (hàng/hang) (ngày/ngay)', build: W('daily'), unitNotBefore: VI_NOT_AFTER_UNIT },
    { pat: '(hằng/mỗi/moi) (tuần/tuan), (hàng/hang) (tuần/tuan)', build: W('weekly'), unitNotBefore: VI_NOT_AFTER_UNIT },
    { pat: '(hằng/mỗi/moi) (tháng/thang), (hàng/hang) (tháng/thang)', build: W('monthly'), unitNotBefore: VI_NOT_AFTER_UNIT },
    { pat: '(hằng/mỗi/moi) (năm/nam), (hàng/hang) (năm/nam)', build: W('yearly'), unitNotBefore: VI_NOT_AFTER_UNIT },
  ],
};

export const RULE_TABLES: Readonly<Record<RuleLanguage, LangTable>> = { de, fr, es, pt, it, vi };
