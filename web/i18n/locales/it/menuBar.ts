import type { TranslationTable } from '../../types';

export default {
  'menuBar.open': 'Apri Quorvane',
  'menuBar.quit': 'Esci da Quorvane',
  'menuBar.tooltipNone': 'Quorvane: niente da fare oggi',
  'menuBar.tooltip': { one: 'Quorvane: ancora {count} cosa oggi', many: 'Quorvane: ancora {count} cose oggi', other: 'Quorvane: ancora {count} cose oggi' },
  'menuBar.addPlaceholder': 'Aggiungi un’attività per oggi',
  'menuBar.stillRunningTitle': 'Quorvane è ancora in esecuzione',
  'menuBar.stillRunningLinux': 'È nell’area di notifica, quindi i promemoria suonano ancora. Per uscire, apri il menu dell’icona e scegli «Esci da Quorvane».',
  'menuBar.settingTray': 'Tieni Quorvane nell’area di notifica',
  'menuBar.hintLinux': 'Le attività e le abitudini di oggi a un clic, e i promemoria suonano anche dopo aver chiuso la finestra.',
} satisfies TranslationTable;
