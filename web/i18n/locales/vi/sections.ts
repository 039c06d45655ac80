import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Công việc',
  'sections.show': 'Hiện {name}',
  'sections.hide': 'Ẩn {name}',
  'sections.options': 'Tùy chọn cho {name}',
  'sections.rename': 'Đổi tên',
  'sections.addBelow': 'Thêm mục bên dưới',
  'sections.delete': 'Xóa mục',
  'sections.deleteQuestion': 'Xóa “{name}”?',
  'sections.deleteBody': 'Các công việc trong mục vẫn ở trong danh sách, không thuộc mục nào.',
  'sections.empty': 'Không có công việc. Kéo một việc vào đây.',
  'sections.namePlaceholder': 'Tên mục',
  'sections.nameLabel': 'Tên mục',
  'sections.deleteTitle': 'Xóa “{name}”?',
} satisfies TranslationTable;
