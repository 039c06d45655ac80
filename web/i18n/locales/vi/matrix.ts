import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Làm trước',
  'matrix.schedule': 'Lên lịch',
  'matrix.delegate': 'Giao việc',
  'matrix.later': 'Để sau',
  'matrix.title': 'Ma trận',
  'matrix.note': 'Mức quan trọng theo ưu tiên · mức khẩn theo ngày. Kéo để di chuyển.',
  'matrix.doFirstHint': 'Khẩn cấp và quan trọng',
  'matrix.scheduleHint': 'Quan trọng, không khẩn cấp',
  'matrix.delegateHint': 'Khẩn cấp, không quan trọng',
  'matrix.laterHint': 'Không khẩn cấp, không quan trọng',
  'matrix.nothingHere': 'Không có gì ở đây.',
  'matrix.count': { other: '{count} công việc' },
} satisfies TranslationTable;
