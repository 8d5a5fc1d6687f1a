// Three lists of the 54 vegetables in GTK 3: a 640 x 480 window with three tree views side by
// side, each in its scrolled window. With --exit-after-first-frame it ends as soon as its first
// frame has been drawn into the window and the X server has taken it.
#include "vegetables/ref_tables.h"
#include <cstring>
#include <gtk/gtk.h>
#include <unistd.h>

namespace {

bool g_drawn = false;

GtkWidget* vegetable_list() {
    GtkListStore* store = gtk_list_store_new(1, G_TYPE_STRING);
    for (int i = 0; i < cVegName; ++i)
        gtk_list_store_insert_with_values(store, nullptr, -1, 0, szVegName[i], -1);
    GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    g_object_unref(store);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "Vegetable",
                                                gtk_cell_renderer_text_new(), "text", 0, nullptr);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_container_add(GTK_CONTAINER(scrolled), view);
    return scrolled;
}

gboolean on_draw(GtkWidget*, cairo_t*, gpointer) {
    g_drawn = true;
    return FALSE;
}

// After the frame clock's paint phase the frame has gone to the window; wait for the server.
void on_after_paint(GdkFrameClock*, gpointer window) {
    if (!g_drawn || !gdk_window_is_viewable(GDK_WINDOW(window))) return;
    gdk_display_sync(gdk_window_get_display(GDK_WINDOW(window)));
    _exit(0);
}

void on_realize(GtkWidget* widget, gpointer) {
    GdkWindow* window = gtk_widget_get_window(widget);
    g_signal_connect(gdk_window_get_frame_clock(window), "after-paint", G_CALLBACK(on_after_paint), window);
}

} // namespace

int main(int argc, char** argv) {
    bool exit_after_first_frame = argc > 1 && std::strcmp(argv[1], "--exit-after-first-frame") == 0;
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Vegetables");
    gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 10);
    gtk_container_set_border_width(GTK_CONTAINER(row), 10);
    for (int i = 0; i < 3; ++i)
        gtk_box_pack_start(GTK_BOX(row), vegetable_list(), TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(window), row);
    if (exit_after_first_frame) {
        g_signal_connect_after(window, "draw", G_CALLBACK(on_draw), nullptr);
        g_signal_connect_after(window, "realize", G_CALLBACK(on_realize), nullptr);
    }
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
