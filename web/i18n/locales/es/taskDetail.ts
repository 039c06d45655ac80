import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Se repite a partir de la fecha',
  'taskDetail.repeatsFromDateWithDeadline': 'Se repite a partir de la fecha; la fecha límite se mueve con ella',
  'taskDetail.repeatsFromDeadline': 'Se repite a partir de la fecha límite',
  'taskDetail.repeatNeedsADateToStart': 'Añade una fecha o una fecha límite para que la repetición sepa por dónde empezar',
  'taskDetail.keepAtSide': 'Mantener los detalles al lado',
  'taskDetail.focus': 'Concentrarse',
  'taskDetail.sessionsHint': 'Reserva bloques de tiempo para trabajar en ello.',
  'taskDetail.estimateWord': 'estimado',
  'taskDetail.progressReachingTargetTicksOff': 'Suma el progreso sobre la marcha; al alcanzar el objetivo, la tarea se marca como hecha.',
  'taskDetail.eachTickAdds': 'Cada marca suma',
  'taskDetail.onTheList': '{unit} en la lista',
  'taskDetail.addAmount': 'Añadir una cantidad',
} satisfies TranslationTable;
